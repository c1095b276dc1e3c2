// SPDX-License-Identifier: GPL-3.0-or-later
// Per-user preferences: named text values in one INI section.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace orbelin::app {

// Values live in section "Settings" of an INI file. Key names match without
// regard to case: a value written as "summertime" is read as "Summertime".
// Numbers are written in the user's locale and read back by its rules
// (plain C-locale text is accepted too); Booleans are "True"/"False", and
// numeric text reads as non-zero = true. A value that cannot be converted,
// and a number outside the range of its key (SettingRange), reads as the
// reader's default.
//
// The file is the user's too: it is written only when a value changes, and
// then only that value's line is replaced (or one line added), so that the
// user's comments, order and line ends stay as they were. The file is
// replaced whole (written beside it and renamed), never left half written;
// a byte-order mark at its start is read past and kept.
class SettingsStore {
 public:
  // The user's file: <config>/Orbelin/Orbelin.ini.
  SettingsStore();
  explicit SettingsStore(const QString& iniPath);

  QString GetSetting(const QString& key, const QString& defaultText) const;
  // Writes nothing when the key already holds `text`.
  void SaveSetting(const QString& key, const QString& text);
  // Stores all the values in one locked read, change and write of the file,
  // leaving every other key as the file holds it now (another copy of the
  // program may have changed one since this store read it). Values the file
  // already holds are not written; when none is new the file stays as it is.
  // Values a write could not store are read back from memory for the rest
  // of the run and go with the next write.
  void SaveSettings(const QList<std::pair<QString, QString>>& values);

  // While a batch is open, values stored (by any of the writers below) are
  // kept and read back from memory, and written together by SaveSettings
  // when the outermost batch of the store ends: one lock and one sync for
  // what a window keeps when it closes, instead of one per value.
  class Batch {
   public:
    explicit Batch(SettingsStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SettingsStore& store_;
  };

  int ReadInt(const QString& key, int defaultValue) const;
  std::uint8_t ReadByte(const QString& key, std::uint8_t defaultValue) const;
  float ReadSingle(const QString& key, float defaultValue) const;
  bool ReadBool(const QString& key, bool defaultValue) const;

  // Write nothing when the stored text already reads as `value`.
  void WriteInt(const QString& key, int value);
  void WriteSingle(const QString& key, float value);
  void WriteBool(const QString& key, bool value);

  QString FilePath() const;
  // False when the last write could not be stored on disk; then
  // WriteError() says which file and why.
  bool WriteOk() const;
  QString WriteError() const;
  // Called with a Russian message the first time a write fails, so that the
  // user hears of it once, not at every change.
  void OnFirstWriteFailure(std::function<void(const QString&)> tell);

  static QString DefaultPath();

 private:
  // False when the file is there but cannot be read.
  bool Load();
  void Failed(const QString& error);
  // Index in lines_ of the key's line in section "Settings", or -1.
  int FindKey(const QString& key) const;
  std::optional<QString> Stored(const QString& key) const;
  const QString* Pending(const QString& key) const;

  QString path_;
  QList<QByteArray> lines_;  // the file's lines, each with its own line end
  bool byteOrderMark_ = false;
  bool writeOk_ = true;
  QString writeError_;
  std::function<void(const QString&)> tellFailure_;
  bool told_ = false;
  int batches_ = 0;
  QList<std::pair<QString, QString>> pending_;  // stored in an open batch, in order
  QList<std::pair<QString, QString>> unsaved_;  // a failed write's, read as stored until written
};

// The range a key's number must lie in to be used; keys without one take any
// number. Month 1..12, week 1..5 (5 = last), weekday 0..6 of the summer-time
// rule; degrees of latitude -90..90 and longitude -180..180, minutes 0..59;
// GMT offset -12..14 hours; "Show days" 1..365; control day 0..31 and month
// 0..12; the reminders' days ahead 0..30; the 0/1 switches.
struct SettingRange {
  double min;
  double max;
};
std::optional<SettingRange> RangeOfSetting(const QString& key);

// The text of an INI value as written in the file (after "="), and back:
// quoted with backslash escapes when it holds anything but plain letters,
// digits and signs. UnquoteIniValue also reads what QSettings writes.
QByteArray QuoteIniValue(const QString& value);
QString UnquoteIniValue(const QByteArray& raw);

}  // namespace orbelin::app
