// RecordJsonWriter: writes a record as JSON through its Fields list.
//
// One visitor, one rule per field shape:
//   text "..."  bool true/false  integer and enumeration as integers
//   32-bit float and double as shortest round-trip numbers
//   BigDouble {"mantissa":m,"exponent":e}   Observable<T> {"value":T}
//   nested record {...}; a null one as a record of type defaults (empty
//   texts, zeros, false, empty lists), so a file never holds null
//   list [...]
// JSON cannot hold NaN or the infinities: an infinite amount keeps its
// infinity in the exponent (the largest one, which reads back as infinity)
// with a mantissa of +-1; a NaN amount is written as zero.
//
// Fields is not const (the reader fills through the same list), so a const
// record is visited through const_cast; this visitor only ever reads.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/json/JsonWriter.h"
#include "data/json/RecordTraits.h"

#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace mg::json_detail {

class RecordJsonWriter {
  public:
    explicit RecordJsonWriter(JsonWriter& writer) : writer_(writer) {}

    template <Record R>
    void WriteRecord(const R& record) {
        writer_.BeginObject();
        const_cast<R&>(record).Fields(*this);
        writer_.EndObject();
    }

    // Called by Fields for each written field.
    template <class T>
    void operator()(const char* name, const T& field) {
        writer_.Key(name);
        WriteValue(field);
    }

  private:
    // While a null record's stand-in is written, every value is its type's
    // default, whatever the stand-in's constructor set.
    template <class T>
    T Written(const T& value) const {
        return typeDefaults_ ? T{} : value;
    }

    void WriteValue(const std::string& text) {
        writer_.String(typeDefaults_ ? std::string_view() : std::string_view(text));
    }
    void WriteValue(bool value) { writer_.Bool(Written(value)); }
    void WriteValue(float value) { writer_.Float(Written(value)); }
    void WriteValue(double value) { writer_.Double(Written(value)); }

    template <Integer T>
    void WriteValue(T value) {
        writer_.Integer(static_cast<std::int64_t>(Written(value)));
    }

    template <Enumeration T>
    void WriteValue(T value) {
        writer_.Integer(static_cast<std::int64_t>(Written(value)));
    }

    void WriteValue(const BigDouble& input) {
        const BigDouble amount = Written(input);
        double mantissa = amount.Mantissa();
        std::int64_t exponent = amount.Exponent();
        if (amount.IsNaN()) {
            mantissa = 0.0;
            exponent = 0;
        } else if (amount.IsInfinity()) {
            mantissa = amount.IsNegative() ? -1.0 : 1.0;
            exponent = std::numeric_limits<std::int64_t>::max();
        }
        writer_.BeginObject();
        writer_.Key("mantissa");
        writer_.Double(mantissa);
        writer_.Key("exponent");
        writer_.Integer(exponent);
        writer_.EndObject();
    }

    template <class T>
    void WriteValue(const Observable<T>& observable) {
        writer_.BeginObject();
        writer_.Key("value");
        WriteValue(observable.Value());
        writer_.EndObject();
    }

    template <Record R>
    void WriteValue(const std::shared_ptr<R>& nested) {
        if (nested) {
            WriteRecord(*nested);
            return;
        }
        const R standIn{};
        const bool outer = std::exchange(typeDefaults_, true);
        WriteRecord(standIn);
        typeDefaults_ = outer;
    }

    template <class T>
    void WriteValue(const std::vector<T>& list) {
        writer_.BeginArray();
        if (!typeDefaults_) {
            for (const auto& element : list) {
                WriteValue(element);
            }
        }
        writer_.EndArray();
    }

    JsonWriter& writer_;
    bool typeDefaults_ = false;
};

}  // namespace mg::json_detail
