// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cli/json.h"

namespace {

using orbelin::cli::JsonString;
using orbelin::cli::Printable;
using orbelin::cli::TextLines;

// Text the terminal would act on, and how the tool shows it instead.
TEST(CliOutputTest, PrintableEscapesWhatCouldDriveTheTerminal) {
  struct Case {
    std::string text;
    std::string shown;  // Printable
    std::string json;   // JsonString
  };
  const Case kCases[] = {
      {"Праздник", "Праздник", "\"Праздник\""},
      {"a\x1b[31mb", "a\\x1b[31mb", "\"a\\u001b[31mb\""},
      {"\x07\x7f", "\\x07\\x7f", "\"\\u0007\\u007f\""},
      {"a\tb", "a b", "\"a\\tb\""},
      {"\xc2\x9b"
       "2J",
       "\\u009b2J", "\"\\u009b2J\""},  // C1 CSI
      {"a\xff"
       "b",
       "a\\xffb", "\"a\\ufffdb\""},                                      // a byte UTF-8 never uses
      {"\xd0", "\\xd0", "\"\\ufffd\""},                                  // a torn two-byte letter
      {"\xc0\xaf", "\\xc0\\xaf", "\"\\ufffd\\ufffd\""},                  // an overlong slash
      {"\xed\xa0\x80", "\\xed\\xa0\\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
      {"\xf0\x9f\x8c\x99", "\xf0\x9f\x8c\x99",
       "\"\xf0\x9f\x8c\x99\""},  // a four-byte letter passes
      // Escapes between letters, where a run of plain text ends and begins.
      {"Ёж\xc2\xa0\xc2\x85я", "Ёж\xc2\xa0\\u0085я",
       "\"Ёж\xc2\xa0\\u0085я\""},  // NBSP passes, NEL not
      {"«а\"б\\в»", "«а\"б\\в»", "\"«а\\\"б\\\\в»\""},
      {"д\xd0", "д\\xd0", "\"д\\ufffd\""},                      // a letter torn at the very end
      {"стр\r\nока\n", "стр\\x0d\nока\n", "\"стр\\nока\\n\""},  // line feeds pass, CR not
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Printable(c.text), c.shown) << c.text;
    EXPECT_EQ(JsonString(c.text), c.json) << c.text;
  }
}

// The writer lays out nested objects and arrays as the objects built from
// parts do.
TEST(CliOutputTest, WriterLayoutIsThatOfObjectsAndArrays) {
  using orbelin::cli::JsonArray;
  using orbelin::cli::JsonObject;
  JsonObject inner;
  inner.Str("c", "д\r\nе").Bool("t", true);
  JsonObject outer;
  outer.Raw("a", JsonArray({"1", "2"})).Raw("b", inner.Done()).Raw("e", JsonArray({})).Int("n", -3);
  // Keys that need escapes, and one longer than any the tool writes.
  const std::string longKey(100, 'k');
  outer.Int("ключ \"x\"", 1)
      .Int(longKey, 2)
      .Int("a key of the program longer than the short ones", 3);
  std::string written;
  orbelin::cli::JsonWriter w(written);
  w.Open().Key("a").OpenArray().Raw("1").Raw("2").CloseArray();
  w.Key("b").Open().Str("c", "д\r\nе").Key("t").Bool(true).Close();
  w.Key("e").OpenArray().CloseArray().Key("n").Int(-3);
  w.Key("ключ \"x\"").Int(1).Key(longKey).Int(2);
  w.Key("a key of the program longer than the short ones").Int(3).Close();
  EXPECT_EQ(written, outer.Done());
}

TEST(CliOutputTest, TextLinesBreakOnEveryKindOfLineEnd) {
  const std::vector<std::string> expected = {"один", "два", "три", "четыре"};
  EXPECT_EQ(TextLines("один\r\nдва\rтри  \n\n\r\nчетыре\r"), expected);
  EXPECT_EQ(TextLines("строка\x1b]0;заголовок\x07"), std::vector<std::string>{"строка\\x1b]0;заголовок\\x07"});
  // A record's padding, tabs among it, goes; blanks and tabs inside stay as blanks.
  EXPECT_EQ(TextLines("\tа\tб \t" + std::string(900, ' ') + "\r\n \t \nв\x01 "),
            (std::vector<std::string>{" а б", "в\\x01"}));
  // Written in place, the same lines after their indent.
  for (const std::string text : {"один\r\nдва\rтри  \n\n\r\nчетыре\r", " \t \r\n", "", "а\x1b"}) {
    std::string expected;
    for (const std::string& line : TextLines(text)) expected += "  " + line + "\n";
    std::string written = "до";
    EXPECT_EQ(orbelin::cli::AppendTextLines(written, text, "  "), !expected.empty()) << text;
    EXPECT_EQ(written, "до" + expected) << text;
  }
}

// The writers scan sixteen or eight bytes at a time where they can: every escape is
// still found where a scan of one code point at a time finds it, at any
// offset from the start of the text and in any neighbourhood.
TEST(CliOutputTest, EscapesAreFoundAtEveryOffsetOfALongRun) {
  const std::string pieces[] = {"\x1b",         "\x7f",         "\xc2\x85",
                                "\xc2\xa0",     "\xc3\xa9",     "\xc1\xbf",
                                "\xd0",         "\xe2\x80\x94", "\xf0\x9f\x8c\x99",
                                "\"",           "\\",           "\t",
                                "\n",           "\xff",         "\x80",
                                "\xe0\x80\xaf", "\xed\xa0\x80", "\xe0\xa4\x85",
                                "\xc2\xab",     "\xe2\x80",     "\xef\xbb\xbf"};
  const std::string runs[] = {"ПравославныйКалендарь", "plain-ascii-text", "смесь mixed текст"};
  for (const std::string& run : runs) {
    for (const std::string& piece : pieces) {
      for (std::size_t at = 0; at <= run.size(); ++at) {
        const std::string text = run.substr(0, at) + piece + run.substr(at) + run;
        // The same text escaped one part at a time: the run is never escaped.
        const std::string head = run.substr(0, at);
        const std::string tail = run.substr(at) + run;
        std::string printable;
        std::string json;
        // Only splits where a whole letter ends, as an escape sits between letters.
        const bool whole =
            (static_cast<unsigned char>(tail.empty() ? 'a' : tail[0]) & 0xc0) != 0x80;
        if (!whole) continue;
        printable = head + Printable(piece) + tail;
        json = JsonString(head);
        json.pop_back();
        std::string middle = JsonString(piece);
        json += middle.substr(1, middle.size() - 2) + JsonString(tail).substr(1);
        EXPECT_EQ(Printable(text), printable) << text;
        EXPECT_EQ(JsonString(text), json) << text;
      }
    }
  }
}

// The day's texts go into the JSON as their display lines without a copy:
// the same string as escaping the copy.
TEST(CliOutputTest, DisplayLinesWrittenInPlace) {
  const std::string texts[] = {"",
                               "\r",
                               "\n",
                               "один\r",
                               "один\r\n",
                               "один\r\nдва",
                               "a\r\n\r\nb\r",
                               "\r\r\n\n",
                               "конец\n\n",
                               "\x01\xc2\x85\r"};
  for (const std::string& text : texts) {
    std::string written;
    orbelin::cli::AppendJsonLines(written, text);
    EXPECT_EQ(written, JsonString(orbelin::cli::Lines(text))) << text;
  }
}

TEST(CliOutputTest, IsoDatesOfEveryWidth) {
  using orbelin::cli::IsoDate;
  struct Case {
    orbelin::core::Ymd day;
    const char* text;
  };
  const Case kCases[] = {{{2027, 1, 3}, "2027-01-03"},   {{100, 12, 31}, "0100-12-31"},
                         {{3000, 12, 31}, "3000-12-31"}, {{0, 1, 1}, "0000-01-01"},
                         {{-1, 2, 9}, "-001-02-09"},     {{10000, 10, 10}, "10000-10-10"},
                         {{2027, 100, 1}, "2027-100-01"}};
  for (const Case& c : kCases) EXPECT_EQ(IsoDate(c.day), c.text) << c.text;
}

}  // namespace
