// SPDX-License-Identifier: GPL-3.0-or-later
#include "holidays/codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orbelin::holidays {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encoded(const FixedHolidayRecord& record) {
  std::array<std::uint8_t, kFixedRecordLength> out{};
  EXPECT_EQ(EncodeFixed(record, out), RecordStatus::Ok);
  return {out.begin(), out.end()};
}

Bytes Encoded(const MoveableHolidayMonth& month) {
  std::array<std::uint8_t, kMoveableRecordLength> out{};
  EXPECT_EQ(EncodeMoveable(month, out), RecordStatus::Ok);
  return {out.begin(), out.end()};
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

void ExpectBytes(const Bytes& record, std::size_t offset, const Bytes& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(record[offset + i], expected[i]) << "offset " << offset + i;
  }
}

void ExpectZerosFrom(const Bytes& record, std::size_t from) {
  for (std::size_t i = from; i < record.size(); ++i) ASSERT_EQ(record[i], 0) << "offset " << i;
}

TEST(Codec, FixedRecordFieldOffsets) {
  const Bytes record = Encoded(FixedHolidayRecord{126, true, "День мамы"});
  ExpectBytes(record, 0, {0x7E, 0x00});  // DayIndex 126
  ExpectBytes(record, 2, {0xFF, 0xFF});  // IsRedDay -1
  ExpectBytes(record, 4, {0x09, 0x00});  // nine letters, one byte each
  ExpectBytes(record, 6, {0xC4, 0xE5, 0xED, 0xFC, 0x20, 0xEC, 0xE0, 0xEC, 0xFB});
  ExpectZerosFrom(record, 15);

  const Bytes plain = Encoded(FixedHolidayRecord{-2, false, ""});
  ExpectBytes(plain, 0, {0xFE, 0xFF, 0x00, 0x00, 0x00, 0x00});
  ExpectZerosFrom(plain, 6);
}

TEST(Codec, InitialFixedRecordLayout) {
  const Bytes record = Encoded(InitialFixedRecord(366));
  ExpectBytes(record, 0, {0x6E, 0x01, 0x00, 0x00, 0xE8, 0x03});  // 366, false, 1000
  for (std::size_t i = 6; i < 1006; ++i) ASSERT_EQ(record[i], ' ') << i;
  ExpectZerosFrom(record, 1006);
}

TEST(Codec, MoveableRecordFieldOffsets) {
  MoveableHolidayMonth month{3, {}};
  month.entries[0] = {2, 1, "Ёлка", true};
  month.entries[1] = {5, 7, "Я", false};
  const Bytes record = Encoded(month);
  ExpectBytes(record, 0, {0x03, 0x00});                          // Month
  ExpectBytes(record, 2, {0x02, 0x01, 0x04, 0x00});              // week, weekday, length
  ExpectBytes(record, 6, {0xA8, 0xEB, 0xEA, 0xE0, 0xFF, 0xFF});  // text, IsRedDay
  ExpectBytes(record, 12, {0x05, 0x07, 0x01, 0x00, 0xDF, 0x00, 0x00});
  // Thirteen unused entries of six zero bytes each, then filler.
  ExpectZerosFrom(record, 19);
}

TEST(Codec, InitialMoveableRecordLayout) {
  const Bytes record = Encoded(InitialMoveableMonth(12));
  ExpectBytes(record, 0, {0x0C, 0x00});
  for (int e = 0; e < kMoveableEntryCount; ++e) {
    const std::size_t start = 2 + static_cast<std::size_t>(e) * 506;
    ExpectBytes(record, start, {0x00, 0x00, 0xF4, 0x01});  // week 0, weekday 0, 500
    for (std::size_t i = start + 4; i < start + 504; ++i) ASSERT_EQ(record[i], ' ') << i;
    ExpectBytes(record, start + 504, {0x00, 0x00});
  }
  ExpectZerosFrom(record, 7592);
}

TEST(Codec, RoundTrip) {
  const FixedHolidayRecord fixed[] = {
      {60, false, "29 февраля"},
      {366, true, Repeat("Ж", 1000)},
      InitialFixedRecord(1),
      {1, true, "Строка\r\nдругая"},
  };
  for (const FixedHolidayRecord& record : fixed) {
    const Bytes bytes = Encoded(record);
    FixedHolidayRecord back;
    ASSERT_EQ(DecodeFixed(bytes, back), RecordStatus::Ok);
    EXPECT_EQ(back, record);
  }

  MoveableHolidayMonth full{11, {}};
  for (int e = 0; e < kMoveableEntryCount; ++e) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += (i + e) % 2 ? "ф" : "W";
    full.entries[static_cast<std::size_t>(e)] = {
        static_cast<std::uint8_t>(e % 6), static_cast<std::uint8_t>(e % 8), text, e % 3 == 0};
  }
  for (const MoveableHolidayMonth& month :
       {full, InitialMoveableMonth(2), MoveableHolidayMonth{}}) {
    MoveableHolidayMonth back;
    ASSERT_EQ(DecodeMoveable(Encoded(month), back), RecordStatus::Ok);
    EXPECT_EQ(back, month);
  }
}

TEST(Codec, TextLimitsCountCharactersNotUtf8Bytes) {
  std::array<std::uint8_t, kFixedRecordLength> fixed{};
  const std::string text = Repeat("ы", 1000);  // 2000 UTF-8 bytes, 1000 in the file
  EXPECT_EQ(EncodeFixed({1, false, text}, fixed), RecordStatus::Ok);
  EXPECT_EQ(EncodeFixed({1, false, text + "ы"}, fixed), RecordStatus::TextTooLong);

  std::array<std::uint8_t, kMoveableRecordLength> moveable{};
  MoveableHolidayMonth month{1, {}};
  month.entries[14].text = std::string(501, 'x');
  EXPECT_EQ(EncodeMoveable(month, moveable), RecordStatus::TextTooLong);
}

TEST(Codec, AnyNonZeroFlagIsSet) {
  Bytes bytes = Encoded(FixedHolidayRecord{5, false, "a"});
  bytes[2] = 0x01;
  FixedHolidayRecord back;
  ASSERT_EQ(DecodeFixed(bytes, back), RecordStatus::Ok);
  EXPECT_TRUE(back.isRedDay);
}

// Records as a damaged file may hold them: each reads field by field
// without reading past the bytes given, what is readable is read, and a
// record read with damage encodes back to the very bytes it came from.
TEST(Codec, DamagedRecords) {
  const Bytes fixedGood = Encoded(FixedHolidayRecord{7, true, "Праздник"});  // 6 + 8 bytes
  MoveableHolidayMonth month{4, {}};
  month.entries[0] = {1, 3, "abc", true};
  month.entries[1] = {2, 5, "de", false};
  // 2 + 9 + 8 + 13 * 6 = 97 bytes used; entry 2 at 11, entry 15 at 91.
  const Bytes moveableGood = Encoded(month);

  auto with = [](Bytes b, std::size_t at, std::uint8_t low, std::uint8_t high) {
    b[at] = low;
    b[at + 1] = high;
    return b;
  };
  auto cut = [](const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + n); };
  const std::vector<int> none;

  struct Case {
    const char* what;
    bool moveable;
    Bytes bytes;
    RecordStatus expected;
    std::vector<int> damagedEntries;  // 1..15; the rest must read as `month` does
  };
  const Case kCases[] = {
      {"fixed, nothing", false, {}, RecordStatus::BeyondEnd, none},
      {"fixed, no length", false, cut(fixedGood, 5), RecordStatus::Damaged, none},
      {"fixed, text cut", false, cut(fixedGood, 13), RecordStatus::Damaged, none},
      {"fixed, fields whole, filler cut", false, cut(fixedGood, 14), RecordStatus::Ok, none},
      {"fixed, length 1001", false, with(fixedGood, 4, 0xE9, 0x03), RecordStatus::Damaged, none},
      {"fixed, length 65535", false, with(fixedGood, 4, 0xFF, 0xFF), RecordStatus::Damaged, none},
      {"fixed, length 1000", false, with(fixedGood, 4, 0xE8, 0x03), RecordStatus::Ok, none},
      {"fixed, length beyond cut record", false, cut(with(fixedGood, 4, 0xE8, 0x03), 1005),
       RecordStatus::Damaged, none},
      {"moveable, nothing", true, {}, RecordStatus::BeyondEnd, none},
      {"moveable, one byte", true, cut(moveableGood, 1), RecordStatus::Ok, none},
      {"moveable, last flag cut", true, cut(moveableGood, 96), RecordStatus::Damaged, {15}},
      {"moveable, filler cut", true, cut(moveableGood, 97), RecordStatus::Ok, none},
      {"moveable, first length 501",
       true,
       with(moveableGood, 4, 0xF5, 0x01),
       RecordStatus::Damaged,
       {1}},
      {"moveable, first length 65535",
       true,
       with(moveableGood, 4, 0xFF, 0xFF),
       RecordStatus::Damaged,
       {1}},
      {"moveable, second week 6", true, with(moveableGood, 11, 6, 5), RecordStatus::Damaged, {2}},
      {"moveable, second weekday 8",
       true,
       with(moveableGood, 11, 2, 8),
       RecordStatus::Damaged,
       {2}},
      {"moveable, last entry length 501",
       true,
       with(moveableGood, 93, 0xF5, 0x01),
       RecordStatus::Damaged,
       {15}},
      {"moveable, length beyond cut record",
       true,
       cut(with(moveableGood, 93, 0xF4, 0x01), 500),
       RecordStatus::Damaged,
       {15}},
  };
  for (const Case& c : kCases) {
    if (c.moveable) {
      MoveableHolidayMonth out{99, {}};
      EXPECT_EQ(DecodeMoveable(c.bytes, out), c.expected) << c.what;
      // Telling damage alone finds the same, and leaves the texts.
      MoveableHolidayMonth layout{99, {}};
      EXPECT_EQ(DecodeMoveable(c.bytes, layout, Texts::Leave), c.expected) << c.what;
      for (std::size_t e = 0; e < out.entries.size(); ++e) {
        EXPECT_EQ(layout.entries[e].damaged, out.entries[e].damaged) << c.what << ", entry " << e + 1;
        EXPECT_EQ(layout.entries[e].text, "") << c.what;
      }
      if (c.bytes.size() >= 2) {
        EXPECT_EQ(out.month, 4) << c.what;
      }
      for (int e = 1; e <= kMoveableEntryCount; ++e) {
        const MoveableHolidayEntry& got = out.entries[static_cast<std::size_t>(e - 1)];
        const bool damaged = std::find(c.damagedEntries.begin(), c.damagedEntries.end(), e) !=
                             c.damagedEntries.end();
        EXPECT_EQ(got.damaged, damaged) << c.what << ", entry " << e;
        if (!damaged && c.bytes.size() >= 2) {
          EXPECT_EQ(got, month.entries[static_cast<std::size_t>(e - 1)])
              << c.what << ", entry " << e;
        }
        // A damaged entry never shows and is never taken for a new holiday.
        if (damaged) {
          EXPECT_FALSE(IsFreeEntry(got)) << c.what;
          EXPECT_FALSE(MatchesMoveableEntry(got, core::MakeDate(2024, 4, 10), 30, true)) << c.what;
        }
      }
      if (c.bytes.size() == kMoveableRecordLength) {
        EXPECT_EQ(Encoded(out), c.bytes) << c.what << ": the damaged bytes are kept";
      }
    } else {
      FixedHolidayRecord out{99, false, "kept"};
      EXPECT_EQ(DecodeFixed(c.bytes, out), c.expected) << c.what;
      FixedHolidayRecord layout{99, false, "kept"};
      EXPECT_EQ(DecodeFixed(c.bytes, layout, Texts::Leave), c.expected) << c.what;
      EXPECT_EQ(layout.damaged, out.damaged) << c.what;
      EXPECT_EQ(out.damaged, c.expected == RecordStatus::Damaged) << c.what;
      if (c.expected != RecordStatus::Ok) {
        EXPECT_EQ(out.text, "") << c.what;
      }
      std::array<std::uint8_t, kFixedRecordLength> encoded{};
      if (out.damaged) {
        EXPECT_EQ(EncodeFixed(out, encoded), RecordStatus::Damaged) << c.what;
      }
    }
  }
}

// Damage in the middle of a full month: the entries after the bad length
// are found again, not lost with it.
TEST(Codec, EntriesAfterABadLengthAreFoundAgain) {
  MoveableHolidayMonth month{5, {}};
  for (int e = 0; e < kMoveableEntryCount; ++e) {
    month.entries[static_cast<std::size_t>(e)] = {static_cast<std::uint8_t>(e % 5 + 1),
                                                  static_cast<std::uint8_t>(e % 7 + 1),
                                                  Repeat("Праздник ", e + 1), e % 2 == 0};
  }
  const Bytes good = Encoded(month);
  // Entry 3 starts at 2 + (4 + 9 + 2) + (4 + 18 + 2) = 41; its length at 43.
  for (const std::uint16_t length : {std::uint16_t{501}, std::uint16_t{65535}}) {
    Bytes bad = good;
    bad[43] = static_cast<std::uint8_t>(length & 0xFF);
    bad[44] = static_cast<std::uint8_t>(length >> 8);
    MoveableHolidayMonth out;
    const RecordStatus status = DecodeMoveable(bad, out);
    ASSERT_EQ(status, RecordStatus::Damaged) << length;
    for (int e = 0; e < kMoveableEntryCount; ++e) {
      const MoveableHolidayEntry& got = out.entries[static_cast<std::size_t>(e)];
      EXPECT_EQ(got.damaged, e == 2) << "entry " << e + 1;
      if (e != 2) {
        EXPECT_EQ(got, month.entries[static_cast<std::size_t>(e)]) << "entry " << e + 1;
      }
    }
    EXPECT_EQ(Encoded(out), bad);
    // A holiday stored elsewhere in the month keeps the damaged bytes.
    out.entries[0].text = "Новый";
    MoveableHolidayMonth again;
    ASSERT_EQ(DecodeMoveable(Encoded(out), again), RecordStatus::Damaged);
    EXPECT_EQ(again.entries[2].raw, out.entries[2].raw);
    EXPECT_EQ(again.entries[0].text, "Новый");
    EXPECT_EQ(again.entries[14], month.entries[14]);
  }
}

// A new holiday in the first free entry of a month read with damage is
// either refused or reads back with the damaged bytes where they were.
void ExpectNewHolidayReadsBack(const MoveableHolidayMonth& month, const std::string& what) {
  MoveableHolidayMonth edited = month;
  auto free = std::find_if(edited.entries.begin(), edited.entries.end(), IsFreeEntry);
  if (free == edited.entries.end()) return;
  *free = {3, 4, "Новый", true};
  std::array<std::uint8_t, kMoveableRecordLength> out{};
  const RecordStatus s = EncodeMoveable(edited, out);
  if (s != RecordStatus::Ok) {
    EXPECT_TRUE(s == RecordStatus::Damaged || s == RecordStatus::RecordFull) << what;
    return;
  }
  MoveableHolidayMonth back;
  DecodeMoveable(out, back);
  for (std::size_t i = 0; i < month.entries.size(); ++i) {
    if (month.entries[i].damaged) {
      EXPECT_TRUE(KeepsBytes(month.entries[i].raw, back.entries[i])) << what << " " << i;
    } else {
      EXPECT_EQ(back.entries[i], edited.entries[i]) << what << " " << i;
    }
  }
}

// Random bytes never read past the record and never crash; a month read
// with damage is written back as a record that reads the same.
TEST(Codec, RandomBytes) {
  std::uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<std::uint8_t>(seed >> 24);
  };
  for (int round = 0; round < 200; ++round) {
    const std::size_t used =
        round % 2 ? kMoveableRecordLength : static_cast<std::size_t>(next()) * 16;
    Bytes bytes(used);
    for (std::uint8_t& b : bytes) b = next();
    MoveableHolidayMonth shortRead;
    const RecordStatus s = DecodeMoveable(bytes, shortRead);
    ASSERT_TRUE(s == RecordStatus::Ok || s == RecordStatus::Damaged ||
                s == RecordStatus::BeyondEnd);
    FixedHolidayRecord fixed;
    const RecordStatus f =
        DecodeFixed(std::span(bytes).first(std::min(bytes.size(), kFixedRecordLength)), fixed);
    EXPECT_TRUE(f == RecordStatus::Ok || f == RecordStatus::Damaged ||
                f == RecordStatus::BeyondEnd);

    // As a write leaves it: the whole record, filler zeros.
    bytes.resize(kMoveableRecordLength, 0);
    MoveableHolidayMonth month;
    DecodeMoveable(bytes, month);
    std::array<std::uint8_t, kMoveableRecordLength> out{};
    ASSERT_EQ(EncodeMoveable(month, out), RecordStatus::Ok) << "round " << round;
    MoveableHolidayMonth back;
    DecodeMoveable(out, back);
    EXPECT_EQ(back, month) << "round " << round;
    ExpectNewHolidayReadsBack(month, std::to_string(round));
  }
  // Found by fuzzing: zeros after a bad length read as the following
  // entries; a holiday written into the first of them turned the bytes
  // before it into a readable entry of nonsense.
  Bytes found = {0x01, 0x00, 0x01, 0x01, 0x04, 0x34, 0, 0, 0, 0, 0, 0, 0, 0x07, 0x15, 0x00};
  for (const char c : std::string("Последнее воскрес"))
    found.push_back(static_cast<std::uint8_t>(c));
  found.resize(kMoveableRecordLength, 0);
  MoveableHolidayMonth month;
  ASSERT_EQ(DecodeMoveable(found, month), RecordStatus::Damaged);
  ExpectNewHolidayReadsBack(month, "found");
}

}  // namespace
}  // namespace orbelin::holidays
