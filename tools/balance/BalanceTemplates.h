// BalanceTemplates: the authored economy template, read and checked for play.
//
// The simulator plays a new game, so it starts from the "New Economy Data"
// template exactly as a first start copies it: the worlds in template order,
// each with its stations, crews, speed table, hiring curve and prices. The
// template is read with the save files' own checked reader, so a member of the
// wrong type is reported with the reader's member path.
//
// Beyond types, play needs every nested record present and every amount text
// readable; a template that fails either is rejected with a TemplateError that
// names the file and the member ("New Economy Data.json:
// AllWorlds[1].workstationList[2].baseCost: not an amount: 'abc'"), so the
// author goes straight to the line to fix.
//
// A fresh world gets what a first start gives it (hiring level at least 1, the
// free cash boost only in New York, the first world unlocked); the simulator
// does not repeat the rest of the save repair, which concerns old saves.
#pragma once

#include "data/records/Economy.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mg::balance {

// The file name of the economy template inside the data folder.
inline constexpr std::string_view kEconomyTemplateFile = "New Economy Data.json";

class TemplateError : public std::runtime_error {
  public:
    TemplateError(std::string file, std::string member, const std::string& problem);
    const std::string& File() const noexcept { return file_; }
    // The member path inside the file; empty for the document itself.
    const std::string& Member() const noexcept { return member_; }

  private:
    std::string file_;
    std::string member_;
};

// Reads `text` as the economy template; `fileName` only labels errors.
std::shared_ptr<Economy> ReadEconomyTemplate(std::string_view text, const std::string& fileName);

// Reads kEconomyTemplateFile from the data folder.
std::shared_ptr<Economy> LoadEconomyTemplate(const std::filesystem::path& dataFolder);

}  // namespace mg::balance
