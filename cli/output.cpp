// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "view/day_panel.h"

namespace orbelin::cli {

std::string IsoDate(const core::Ymd& d) {
  // Written by hand: a day's JSON holds several dates, and snprintf was a
  // tenth of its time. Years past four digits or below zero take snprintf.
  if (d.year >= 0 && d.year <= 9999 && d.month >= 0 && d.month <= 99 && d.day >= 0 && d.day <= 99) {
    char text[10];
    const auto two = [&text](std::size_t at, int v) {
      text[at] = static_cast<char>('0' + v / 10);
      text[at + 1] = static_cast<char>('0' + v % 10);
    };
    two(0, d.year / 100);
    two(2, d.year % 100);
    text[4] = '-';
    two(5, d.month);
    text[7] = '-';
    two(8, d.day);
    return std::string(text, sizeof text);
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

std::string NoBlanks(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string Lines(const std::string& text) { return view::DisplayLines(text); }

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  std::size_t n = 0;
  char32_t min = 0;
  if (b < 0x80) {
    code = b;
    return 1;
  } else if (b >= 0xc2 && b <= 0xdf) {
    n = 2, code = b & 0x1fu, min = 0x80;
  } else if (b >= 0xe0 && b <= 0xef) {
    n = 3, code = b & 0x0fu, min = 0x800;
  } else if (b >= 0xf0 && b <= 0xf4) {
    n = 4, code = b & 0x07u, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xc0u) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3fu);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if (code < min || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return 0;
  return n;
}

namespace {

std::string Hex(const char* format, unsigned value) {
  char buf[12];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

}  // namespace

namespace {

// ASCII bytes that pass unchanged: the printable ones and the line feed.
constexpr std::array<bool, 128> kPassing = [] {
  std::array<bool, 128> passing{};
  for (int c = 0x20; c < 0x7f; ++c) passing[static_cast<std::size_t>(c)] = true;
  passing['\n'] = true;
  return passing;
}();

}  // namespace

namespace {

#if defined(__SSE2__)
// How many of the sixteen bytes at p pass, from the first on, or 0:
// printable ASCII other than '"' and '\\', and whole two- and three-byte
// sequences that are plainly well formed (no C0, C1, E0 or ED lead, no C1
// control after C2). A sequence that runs past the sixteen is left for the
// next look, as is a chunk that holds a longer or broken one. Anything else
// is left to the byte-wise scan, which decides exactly.
std::size_t SixteenPassing(const unsigned char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  auto is = [&v](int mask, int value) {
    return _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(mask))),
                          _mm_set1_epi8(static_cast<char>(value)));
  };
  auto equal = [&v](int value) {
    return _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(value)));
  };
  auto bits = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
  const unsigned high = bits(v);
  // Below 0x20 as signed bytes takes in every byte from 0x80 up too: those
  // are judged apart.
  const __m128i asciiBad =
      _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), equal(0x7f)),
                   _mm_or_si128(equal('"'), equal('\\')));
  // Up to the first byte that does not pass, where the letters before it
  // are whole: then the byte-wise scan takes that one.
  auto upTo = [](unsigned bad, std::size_t n) {
    return bad == 0 ? n : static_cast<std::size_t>(std::countr_zero(bad));
  };
  const unsigned badAscii = bits(asciiBad) & ~high & 0xffffu;
  if (high == 0) return upTo(badAscii, 16);
  const unsigned lead2 = bits(is(0xe0, 0xc0));
  const unsigned lead3 = bits(is(0xf0, 0xe0));
  const unsigned trail = bits(is(0xc0, 0x80));
  const std::size_t n = (lead3 & 0x4000u) ? 14 : ((lead3 | lead2) & 0x8000u) ? 15 : 16;
  const unsigned in = (1u << n) - 1;
  if ((high & in) != ((lead2 | lead3 | trail) & in)) return 0;  // a four-byte lead or worse
  // Every lead before n has its trail bytes before n, and every trail byte
  // its lead: nothing torn or loose.
  const unsigned trails = ((lead2 & in) << 1) | ((lead3 & in) << 1) | ((lead3 & in) << 2);
  if (trails != (trail & in)) return 0;
  const __m128i next = _mm_srli_si128(v, 1);
  const __m128i c1 = _mm_and_si128(
      equal(0xc2), _mm_cmpeq_epi8(_mm_and_si128(next, _mm_set1_epi8(static_cast<char>(0xe0))),
                                  _mm_set1_epi8(static_cast<char>(0x80))));
  const __m128i odd =
      _mm_or_si128(_mm_or_si128(is(0xfe, 0xc0), c1), _mm_or_si128(equal(0xe0), equal(0xed)));
  // Every byte outside a letter's trail starts one: the first bad byte ends
  // a run of whole letters.
  return upTo((badAscii | bits(odd)) & in, n);
}
#endif

}  // namespace

std::size_t PassingRunEnd(std::string_view text, std::size_t i, const std::array<bool, 128>& ascii) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  while (i < size) {
#if defined(__SSE2__)
    // The day texts are mostly long runs that need no escape: sixteen bytes
    // at once while they last.
    if (i + 16 <= size) {
      const std::size_t n = SixteenPassing(p + i);
      if (n) {
        i += n;
        continue;
      }
    }
#endif
    // Eight bytes at once where they are eight passing ASCII bytes or four
    // two-byte letters led by C4 to DF (Cyrillic among them).
    if (i + 8 <= size) {
      std::uint64_t w;
      std::memcpy(&w, p + i, sizeof w);
      if ((w & 0x8080808080808080ull) == 0) {
        bool pass = true;
        for (int k = 0; k < 64; k += 8) pass &= ascii[(w >> k) & 0x7f];
        if (pass) {
          i += 8;
          continue;
        }
      } else if (std::endian::native == std::endian::little &&
                 (w & 0xc0e0c0e0c0e0c0e0ull) == 0x80c080c080c080c0ull && (w & 0x1cull) != 0 &&
                 (w & 0x1c0000ull) != 0 && (w & 0x1c00000000ull) != 0 &&
                 (w & 0x1c000000000000ull) != 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char c = p[i];
    if (c < 0x80) {
      if (!ascii[c]) break;
      ++i;
      continue;
    }
    // Two-byte letters checked in place; C1 controls (U+0080 to U+009F,
    // C2 80 to C2 9F) do not pass.
    if (c >= 0xc2 && c <= 0xdf && i + 1 < size) {
      const unsigned char next = p[i + 1];
      if ((next & 0xc0) == 0x80 && (c > 0xc2 || next >= 0xa0)) {
        i += 2;
        continue;
      }
    }
    char32_t code = 0;
    const std::size_t n = Utf8SequenceLength(text, i, code);
    if (n == 0 || code <= 0x9f) break;
    i += n;
  }
  return i;
}

void AppendPrintable(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t run = PassingRunEnd(text, i, kPassing);
    out.append(text.substr(i, run - i));
    i = run;
    if (i == text.size()) break;
    char32_t code = 0;
    const std::size_t n = Utf8SequenceLength(text, i, code);
    if (n == 0) {
      out += Hex("\\x%02x", static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    if (code == '\t') {
      out += ' ';
    } else if (code < 0x20 || code == 0x7f) {
      out += Hex("\\x%02x", static_cast<unsigned>(code));
    } else {
      out += Hex("\\u%04x", static_cast<unsigned>(code));  // C1
    }
    i += n;
  }
}

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendPrintable(out, text);
  return out;
}

namespace {

// Calls shown(line) for each line of text between CR or LF that keeps
// something once its trailing blanks and tabs (a record's padding) are cut.
template <typename Shown>
void ForEachShownLine(std::string_view text, Shown shown) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    std::size_t kept = end;
    while (kept > start && (text[kept - 1] == ' ' || text[kept - 1] == '\t')) --kept;
    // Every byte shows as something: a line with any left is not empty.
    if (kept > start) shown(text.substr(start, kept - start));
    start = end + 1;
  }
}

}  // namespace

bool AppendTextLines(std::string& out, std::string_view text, std::string_view indent) {
  bool any = false;
  ForEachShownLine(text, [&](std::string_view line) {
    out += indent;
    AppendPrintable(out, line);
    out += '\n';
    any = true;
  });
  return any;
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> out;
  ForEachShownLine(text, [&](std::string_view line) { out.push_back(Printable(line)); });
  return out;
}

std::vector<std::string> MoonDays(const std::array<std::string, 2>& labels) {
  std::vector<std::string> out;
  for (const std::string& l : labels) {
    if (!l.empty()) out.push_back(l);
  }
  return out;
}

std::string Join(const std::vector<std::string>& v, const std::string& sep) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) out += (i ? sep : "") + v[i];
  return out;
}

}  // namespace orbelin::cli
