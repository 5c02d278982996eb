/*
 * Turns a simulation's results into three kinds of output: a text table of milestones, a CSV of
 * the minute samples and an SVG chart of the same samples. Each writer streams straight to the
 * caller's ostream and keeps nothing between calls. The chart first settles one time span and one
 * logarithmic range for the whole picture, then places grid, labels and both curves by them, so
 * every part has to use the same pair.
 */
#include "balance/Report.h"

#include "data/amounts/CurrencyUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <sstream>

namespace mg::balance {
namespace {

constexpr double kSecondsPerHour = 3600.0;

// The shortest text that reads back as the same number: a year's seconds
// stay exact ("31535940"), fractions keep their digits ("3540.1").
std::string ShortestText(double value) {
    // to_chars writes no terminating null, so the string is built from the two pointers. The
    // shortest form of a double needs at most 24 characters, which fits in 32.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// The game's short form; amounts below 1 (the game shows none) keep two
// digits, so a starved kitchen reads 0.42 rather than 0.
std::string Shown(const BigDouble& amount) {
    // Two significant digits, not two decimals: 0.4237 gives 0.42 and 0.00001234 gives 1.2e-05.
    // Zero fails the first test and takes the short form below.
    if (amount > BigDouble::Zero() && amount < BigDouble::One()) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2g", amount.ToDouble());
        return text;
    }
    return CurrencyUtil::DisplayWithZero(amount.ToString());
}

// The chart's frame, in SVG user units.
struct Frame {
    double width = 960;
    double height = 540;
    double left = 80;
    double right = 30;
    double top = 50;
    double bottom = 60;
    // What the margins leave for the curves: 960 - 80 - 30 = 850 wide and 540 - 50 - 60 = 430
    // high.
    double PlotWidth() const { return width - left - right; }
    double PlotHeight() const { return height - top - bottom; }
};

// Keeps a chart of a long run to a size a browser draws at once.
constexpr std::size_t kMaxChartPoints = 1500;

std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

// Hours between vertical grid lines, about eight lines across.
double HourStep(double hours) {
    // The steps must stay in ascending order, as the first that fits wins: for 10 hours, 1.0 would
    // give ten intervals, so 2.0 is taken with five. Runs over 384 hours fall through to 96.
    for (double step : {0.25, 0.5, 1.0, 2.0, 3.0, 6.0, 12.0, 24.0, 48.0}) {
        if (hours / step <= 8.0) {
            return step;
        }
    }
    return 96.0;
}

// Bounds of the vertical axis as base-ten exponents, not amounts. high must stay above low,
// because the chart divides by their difference; the defaults serve a chart with nothing positive
// to show.
struct LogRange {
    double low = 0;
    double high = 1;
};

LogRange AmountRange(const std::vector<MinuteSample>& samples) {
    double low = std::numeric_limits<double>::infinity();
    // Starting from inverted infinities lets the first positive amount set both bounds. If none
    // turns up, low is still infinite, which the check after the loop relies on.
    double high = -low;
    for (const MinuteSample& sample : samples) {
        for (const BigDouble* amount : {&sample.cash, &sample.incomePerMinute}) {
            if (*amount > BigDouble::Zero()) {
                const double log = BigDouble::Log10(*amount);
                low = std::min(low, log);
                high = std::max(high, log);
            }
        }
    }
    if (!std::isfinite(low)) {
        return {};
    }
    // Widened to whole powers of ten: amounts from 250 to 40000 have logarithms 2.4 to 4.6 and
    // give 2 to 5. If every amount is exactly 1000, floor and ceil are both 3, so high is raised
    // to 4.
    return {std::floor(low), std::max(std::ceil(high), std::floor(low) + 1)};
}

// Draws one series; the member pointer picks which amount of each sample is plotted.
void Polyline(std::ostream& out, const std::vector<MinuteSample>& samples, const Frame& frame,
              const LogRange& range, double hours, const BigDouble MinuteSample::*amount,
              const char* colour) {
    // Takes every stride-th sample, which leaves at most kMaxChartPoints: 4000 samples give a
    // stride of 3 and 1334 points.
    const std::size_t stride = std::max<std::size_t>(1, samples.size() / kMaxChartPoints + 1);
    out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
    for (std::size_t i = 0; i < samples.size(); i += stride) {
        const BigDouble& value = samples[i].*amount;
        // Zero has no logarithm, so the sample is dropped and the line joins its neighbours
        // directly.
        if (!(value > BigDouble::Zero())) {
            continue;
        }
        const double x =
            frame.left + frame.PlotWidth() * samples[i].seconds / kSecondsPerHour / hours;
        // SVG's y grows downwards, so the distance is measured from the top of the range: with a
        // range of 2 to 5, an amount of 1000 lands at 50 + 430 * 2 / 3, about 336.7.
        const double y = frame.top + frame.PlotHeight() * (range.high - BigDouble::Log10(value)) /
                                         (range.high - range.low);
        out << Number(x) << ',' << Number(y) << ' ';
    }
    out << "\"/>\n";
}

}  // namespace

std::string FormatGameTime(double seconds) {
    // Rounding to whole seconds comes before the split, so 3599.6 carries over to 1:00:00.
    // Negative times count as zero, and hours run on past 24.
    const auto total = static_cast<long long>(std::llround(std::max(seconds, 0.0)));
    std::ostringstream text;
    text << total / 3600 << ':' << std::setw(2) << std::setfill('0') << total / 60 % 60 << ':'
         << std::setw(2) << total % 60;
    return text.str();
}

void PrintMilestones(std::ostream& out, const SimulationResult& result) {
    // The name column fits its heading and the longest name, so all names are measured before the
    // first row is written.
    std::size_t nameWidth = std::string_view("Milestone").size();
    for (const Milestone& milestone : result.milestones) {
        nameWidth = std::max(nameWidth, milestone.name.size());
    }
    out << std::left << std::setw(static_cast<int>(nameWidth)) << "Milestone"
        << "  " << std::right << std::setw(10) << "Game time"
        << "  " << std::setw(12) << "Income/min" << '\n';
    for (const Milestone& milestone : result.milestones) {
        // setw holds for one field only, while left and right stay in force, so each row sets them
        // again.
        out << std::left << std::setw(static_cast<int>(nameWidth)) << milestone.name << "  "
            << std::right << std::setw(10) << FormatGameTime(milestone.seconds) << "  "
            << std::setw(12) << Shown(milestone.incomePerMinute) << '\n';
    }
    if (!result.unreached.empty()) {
        out << "Not reached:";
        for (std::size_t i = 0; i < result.unreached.size(); ++i) {
            out << (i == 0 ? " " : ", ") << result.unreached[i];
        }
        out << '\n';
    }
}

void WriteCsv(std::ostream& out, const std::vector<MinuteSample>& samples) {
    out << "minute,seconds,world,cash,income_per_minute,open_stations,station_levels,"
           "market_level,delivery_level\n";
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const MinuteSample& s = samples[i];
        // Amounts are written in full rather than in the short form, for other programs to read.
        // The quotes keep a comma in a world's name from splitting the field.
        out << i << ',' << ShortestText(s.seconds) << ",\"" << s.world << "\"," << s.cash.ToString()
            << ',' << s.incomePerMinute.ToString() << ',' << s.openStations << ','
            << s.stationLevels << ',' << s.marketLevel << ',' << s.deliveryLevel << '\n';
    }
}

void WriteSvgChart(std::ostream& out, const std::vector<MinuteSample>& samples) {
    const Frame frame;
    // The last sample's time sets the right edge, so samples must be in time order. The floor of
    // one minute keeps the divisions by hours from dividing by zero when the only sample is at
    // time 0.
    const double hours =
        samples.empty() ? 1.0 : std::max(samples.back().seconds / kSecondsPerHour, 1.0 / 60.0);
    const LogRange range = AmountRange(samples);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << frame.width << "\" height=\""
        << frame.height << "\" viewBox=\"0 0 " << frame.width << ' ' << frame.height
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << "<text x=\"" << frame.left << "\" y=\"28\" font-size=\"16\">Income per minute and "
        << "cash over game time (log scale)</text>\n";
    // Horizontal lines at every power of ten, labelled in the game's short form.
    // At most about a dozen labelled lines, at every k-th power of ten.
    const double labelStep = std::ceil((range.high - range.low) / 12.0);
    for (double decade = range.low; decade <= range.high; decade += labelStep) {
        const double y =
            frame.top + frame.PlotHeight() * (range.high - decade) / (range.high - range.low);
        out << "<line x1=\"" << frame.left << "\" x2=\"" << frame.width - frame.right << "\" y1=\""
            << Number(y) << "\" y2=\"" << Number(y) << "\" stroke=\"#dddddd\"/>\n<text x=\""
            << frame.left - 8 << "\" y=\"" << Number(y + 4) << "\" text-anchor=\"end\">"
            << Shown(BigDouble::Pow(BigDouble(10), decade)) << "</text>\n";
    }
    const double step = HourStep(hours);
    // The small tolerance keeps the line at the right edge when rounding leaves hours a hair under
    // a multiple of the step.
    for (double hour = 0; hour <= hours + 1e-9; hour += step) {
        const double x = frame.left + frame.PlotWidth() * hour / hours;
        out << "<line x1=\"" << Number(x) << "\" x2=\"" << Number(x) << "\" y1=\"" << frame.top
            << "\" y2=\"" << frame.height - frame.bottom << "\" stroke=\"#eeeeee\"/>\n"
            << "<text x=\"" << Number(x) << "\" y=\"" << frame.height - frame.bottom + 18
            << "\" text-anchor=\"middle\">" << hour << " h</text>\n";
    }
    // Drawn after the grid so that the curves lie on top of it. The two colours are repeated in
    // the legend below and must change together with it.
    Polyline(out, samples, frame, range, hours, &MinuteSample::cash, "#2a6fdb");
    Polyline(out, samples, frame, range, hours, &MinuteSample::incomePerMinute, "#e07b00");
    const double legendY = frame.height - 18;
    out << "<rect x=\"" << frame.left << "\" y=\"" << legendY - 9
        << "\" width=\"14\" height=\"4\" fill=\"#2a6fdb\"/><text x=\"" << frame.left + 20
        << "\" y=\"" << legendY << "\">cash</text>\n"
        << "<rect x=\"" << frame.left + 90 << "\" y=\"" << legendY - 9
        << "\" width=\"14\" height=\"4\" fill=\"#e07b00\"/><text x=\"" << frame.left + 110
        << "\" y=\"" << legendY << "\">income per minute</text>\n</svg>\n";
}

}  // namespace mg::balance
