// SPDX-License-Identifier: GPL-3.0-or-later
// Every Russian word that the program shows, prints or installs is in the
// Russian Hunspell dictionary or in the project's word list, data/words.dic.
// The texts are read from the source tree as they stand: the string literals
// of the program's sources, the calendar tables, the help pages, the manual
// pages and the desktop files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = ORBELIN_SOURCE_DIR;
constexpr const char* kDictionary = "/usr/share/hunspell/ru_RU.dic";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Folders whose files the user never sees.
bool Skipped(const fs::path& relative) {
  for (const fs::path& part : relative) {
    const std::string p = part.string();
    if (p == "tests" || p == "fuzz" || p == "bench" || p == "scripts" || p.rfind("build", 0) == 0 ||
        (!p.empty() && p[0] == '.')) {
      return true;
    }
  }
  return false;
}

// The shown text of a file: string literals of a source (with the "&" of a
// shortcut letter taken out), the lines of a table but its comments, the
// text of a page without its tags.
std::string ShownText(const fs::path& path) {
  const std::string ext = path.extension().string();
  const std::string text = Read(path);
  std::string shown;
  if (ext == ".cpp" || ext == ".h") {
    static const std::regex kLiteral(R"re("((?:[^"\\\n]|\\.)*)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), kLiteral), end; it != end; ++it) {
      shown += std::regex_replace((*it)[1].str(), std::regex("&&|&"), "");
      shown += '\n';
    }
  } else if (ext == ".txt") {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] != '#') shown += line + '\n';
    }
  } else {
    shown = std::regex_replace(text, std::regex("<[^>]*>"), " ");
  }
  return shown;
}

std::vector<fs::path> ShownFiles() {
  std::vector<fs::path> files;
  // Not into the build trees, where other tests make and remove files
  // while this one walks.
  for (auto it = fs::recursive_directory_iterator(kRoot); it != fs::recursive_directory_iterator(); ++it) {
    const fs::directory_entry& entry = *it;
    const fs::path relative = fs::relative(entry.path(), kRoot);
    if (entry.is_directory() && Skipped(relative)) {
      it.disable_recursion_pending();
      continue;
    }
    if (!entry.is_regular_file()) continue;
    if (Skipped(relative.parent_path())) continue;
    const std::string ext = relative.extension().string();
    const std::string top = relative.begin()->string();
    const bool source = ext == ".cpp" || ext == ".h";
    const bool table = (ext == ".txt" && top == "data") || relative.filename() == "saints.txt" ||
                       relative.filename() == "folk.txt";
    const bool page = ext == ".html" || ext == ".1" || ext == ".h2m" || ext == ".desktop" ||
                      relative.filename().string().find(".metainfo.xml") != std::string::npos;
    if (source || table || page) files.push_back(entry.path());
  }
  return files;
}

// A Russian letter (two bytes in UTF-8: А to я, Ё and ё) at text[i].
bool RussianLetterAt(const std::string& text, std::size_t i) {
  if (i + 1 >= text.size()) return false;
  const auto b0 = static_cast<unsigned char>(text[i]);
  const auto b1 = static_cast<unsigned char>(text[i + 1]);
  const unsigned code = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
  return (b0 & 0xE0u) == 0xC0u && (b1 & 0xC0u) == 0x80u &&
         ((code >= 0x410 && code <= 0x44F) || code == 0x401 || code == 0x451);
}

// Cyrillic words, hyphenated ones whole: word -> a file it stands in.
std::map<std::string, std::string> Words() {
  std::map<std::string, std::string> words;
  for (const fs::path& file : ShownFiles()) {
    const std::string text = ShownText(file);
    std::size_t i = 0;
    while (i < text.size()) {
      if (!RussianLetterAt(text, i)) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (RussianLetterAt(text, end) ||
             (text[end] == '-' && end > i && RussianLetterAt(text, end + 1))) {
        end += text[end] == '-' ? 1 : 2;
      }
      // A single letter is a letter of a spaced-out title, not a word.
      if (end - i > 2) words.emplace(text.substr(i, end - i), fs::relative(file, kRoot).string());
      i = end;
    }
  }
  return words;
}

std::vector<std::string> Parts(const std::string& word) {
  std::vector<std::string> parts;
  std::istringstream in(word);
  for (std::string part; std::getline(in, part, '-');) parts.push_back(part);
  return parts;
}

// The words of the list that hunspell does not know.
std::set<std::string> Unknown(const std::set<std::string>& words) {
  const fs::path input = fs::temp_directory_path() / "orbelin-spelling-words.txt";
  {
    std::ofstream out(input, std::ios::binary);
    for (const std::string& w : words) out << w << '\n';
  }
  const std::string command = "hunspell -d ru_RU -i utf-8 -l < '" + input.string() + "'";
  std::set<std::string> unknown;
  if (FILE* p = popen(command.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, p)) {
      std::string w(line);
      while (!w.empty() && (w.back() == '\n' || w.back() == '\r')) w.pop_back();
      if (!w.empty()) unknown.insert(w);
    }
    EXPECT_EQ(pclose(p), 0) << command;
  }
  fs::remove(input);
  return unknown;
}

std::set<std::string> ProjectWords() {
  std::set<std::string> words;
  std::istringstream lines(Read(kRoot / "data/words.dic"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    EXPECT_TRUE(words.insert(line).second) << "twice in data/words.dic: " << line;
  }
  return words;
}

bool HunspellPresent() {
  return std::system("command -v hunspell > /dev/null 2>&1") == 0 && fs::exists(kDictionary);
}

TEST(Spelling, EveryShownWordIsKnown) {
  if (!HunspellPresent()) {
    GTEST_SKIP() << "hunspell with its Russian dictionary (packages hunspell, hunspell-ru) is "
                    "not installed";
  }
  const std::map<std::string, std::string> words = Words();
  ASSERT_GT(words.size(), 5000u);
  std::set<std::string> asked;
  for (const auto& [word, file] : words) {
    asked.insert(word);
    for (const std::string& part : Parts(word)) asked.insert(part);
  }
  const std::set<std::string> unknown = Unknown(asked);
  const std::set<std::string> project = ProjectWords();
  const auto known = [&](const std::string& w) {
    return unknown.count(w) == 0 || project.count(w) != 0;
  };
  std::set<std::string> used;
  for (const auto& [word, file] : words) {
    if (project.count(word)) used.insert(word);
    for (const std::string& part : Parts(word)) {
      if (project.count(part)) used.insert(part);
    }
    bool ok = known(word);
    if (!ok && word.find('-') != std::string::npos) {
      ok = true;
      for (const std::string& part : Parts(word)) ok = ok && known(part);
    }
    EXPECT_TRUE(ok) << "unknown word «" << word << "» in " << file;
  }
  // Every word of the list stands in some text.
  for (const std::string& w : project) EXPECT_EQ(used.count(w), 1u) << "unused in data/words.dic: " << w;
}

// The calendar's own texts are written without ё, as the printed church
// calendars are; the windows, the help and the manual pages write it.
TEST(Spelling, CalendarTextsWithoutYo) {
  for (const fs::path& file : ShownFiles()) {
    const fs::path relative = fs::relative(file, kRoot);
    const std::string top = relative.begin()->string();
    if (top != "church" && top != "folk") continue;
    const std::string text = ShownText(file);
    EXPECT_EQ(text.find("ё"), std::string::npos) << relative;
    EXPECT_EQ(text.find("Ё"), std::string::npos) << relative;
  }
}

}  // namespace
