/*
 * Keeps preferences in one JSON object in memory and passes them through Storage to and from a
 * file. The constructor loads the file or sets a damaged one aside; setters and deletes then touch
 * memory alone, and Save() compares with the last known file contents before it writes.
 * `writable_` carries the outcome of a failed set-aside from the constructor to later saves.
 */
#include "engine/system/PreferenceStore.h"

#include "base/JsonNesting.h"

#include <spdlog/spdlog.h>

namespace mg::engine {

PreferenceStore::PreferenceStore(Storage storage, std::string fileName)
    : storage_(std::move(storage)), fileName_(std::move(fileName)) {
    // With no file, `saved_` stays empty, so the first Save() writes even an empty object.
    if (!storage_.Exists(fileName_)) {
        return;
    }
    auto text = storage_.Read(fileName_);
    if (!text) {
        SetAsideDamagedFile(text.Message());
        return;
    }
    // Checked before parsing: the parser and the printer spend memory and
    // stack per level, and no preference nests at all.
    if (text.Value().size() > kLargestFile) {
        SetAsideDamagedFile("it is larger than any preferences file (" +
                            std::to_string(text.Value().size()) + " bytes)");
        return;
    }
    if (!JsonNestsWithin(text.Value(), kDeepestNesting)) {
        SetAsideDamagedFile("it is nested more deeply than any preferences file");
        return;
    }
    auto parsed = nlohmann::json::parse(text.Value(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so this one test covers both cases.
    if (!parsed.is_object()) {
        SetAsideDamagedFile("it does not hold a JSON object");
        return;
    }
    values_ = std::move(parsed);
    saved_ = values_;
}

void PreferenceStore::SetAsideDamagedFile(const std::string& why) {
    spdlog::warn("Preferences file {} is damaged, starting empty: {}", fileName_, why);
    if (auto moved = storage_.MoveAside(fileName_); !moved) {
        spdlog::error(
            "Preferences file {} could not be kept aside ({}); it is left as it is "
            "and preferences are not saved this run",
            fileName_, moved.Message());
        // The damaged file still stands under its own name; this makes Save() return before it
        // could replace it.
        writable_ = false;
        return;
    }
    spdlog::warn("Preferences file {} was kept aside as {}", fileName_,
                 Storage::DamagedName(fileName_));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
}

const nlohmann::json* PreferenceStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find(key);
    // The stored type must match: a 2.0 kept by SetFloat gives the fallback here, and a 2 kept by
    // SetInt gives the fallback in GetFloat.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find(key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
}

void PreferenceStore::DeleteAll() {
    // An empty object rather than null, so that Find and the setters go on working and Save()
    // writes "{}".
    values_ = nlohmann::json::object();
}

Status PreferenceStore::Save() {
    if (!writable_) {
        return Status::Failure("Preferences are not saved this run: " + fileName_ +
                               " holds a damaged file that could not be kept aside");
    }
    if (saved_ && *saved_ == values_) {
        return Status::Ok();
    }
    // Compact, and bytes that are not UTF-8 (a campaign name from outside)
    // become U+FFFD instead of an exception.
    auto status = storage_.Write(
        fileName_, values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // A failed write leaves `saved_` as it was, so changed values are still seen as unsaved and
    // the next Save() tries again.
    if (status) {
        saved_ = values_;
    }
    return status;
}

}  // namespace mg::engine
