// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers the commands share for their text output.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"

namespace orbelin::cli {

// YYYY-MM-DD.
std::string IsoDate(const core::Ymd& d);

std::string NoBlanks(const std::string& s);

// The display of the texts: CR-separated lines, without the trailing break.
std::string Lines(const std::string& text);

// The length of the well-formed UTF-8 sequence at text[i] with its code
// point, or 0 where the byte there starts none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i, char32_t& code);

// The end of the longest run from i on that needs no escape: the ASCII bytes
// ascii lets pass, and well-formed UTF-8 past the C1 controls (U+0080 to
// U+009F), which is nearly every text; shared by the text and JSON writers.
// ascii lets pass at least the printable bytes other than '"' and '\\'.
std::size_t PassingRunEnd(std::string_view text, std::size_t i, const std::array<bool, 128>& ascii);

// Text from the data files made safe for a terminal: control characters
// (C0, DEL, C1) other than line feeds become \xNN or \uNNNN, a tab a blank,
// each byte of malformed UTF-8 \xNN. Valid UTF-8 text passes unchanged.
std::string Printable(std::string_view text);
// Printable appended to out.
void AppendPrintable(std::string& out, std::string_view text);

// The lines of a text (broken by CR LF, CR or LF), each Printable, without
// trailing blanks; empty lines are left out.
std::vector<std::string> TextLines(std::string_view text);
// Each of the TextLines appended to out after indent, with a line feed;
// false when there were none.
bool AppendTextLines(std::string& out, std::string_view text, std::string_view indent);

// Terminal colours, or the text unchanged when off.
struct Painter {
  bool on;
  std::string Red(const std::string& s) const { return on ? "\x1b[31m" + s + "\x1b[0m" : s; }
  std::string Bold(const std::string& s) const { return on ? "\x1b[1m" + s + "\x1b[0m" : s; }
  std::string Dim(const std::string& s) const { return on ? "\x1b[2m" + s + "\x1b[0m" : s; }
  // Reverse video, for today.
  std::string Reverse(const std::string& s) const { return on ? "\x1b[7m" + s + "\x1b[27m" : s; }
};

// The month's new or full moon labels that are there.
std::vector<std::string> MoonDays(const std::array<std::string, 2>& labels);

std::string Join(const std::vector<std::string>& v, const std::string& sep);

}  // namespace orbelin::cli
