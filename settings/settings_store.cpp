// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <array>
#include <cmath>
#include <limits>

#include "settings/whole_file.h"

namespace orbelin::app {
namespace {

const QByteArray kSection = QByteArrayLiteral("Settings");
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool ParseNumber(const QString& text, double& value) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  value = QLocale().toDouble(t, &ok);
  if (!ok) value = QLocale::c().toDouble(t, &ok);
  return ok && std::isfinite(value);
}

struct NamedRange {
  const char* key;
  SettingRange range;
};

// What the options dialogs allow, and what the astronomy can use.
constexpr std::array<NamedRange, 27> kRanges = {{
    {"Dol_Gr", {-180, 180}},
    {"Dol_Min", {0, 59}},
    {"Shyr_Gr", {-90, 90}},
    {"Shyr_Min", {0, 59}},
    {"H_Po", {-12, 14}},
    {"STMon_start", {1, 12}},
    {"STMon_fin", {1, 12}},
    {"STWeek_start", {1, 5}},
    {"STWeek_fin", {1, 5}},
    {"STDay_start", {0, 6}},
    {"STDay_fin", {0, 6}},
    {"Show dates of events", {0, 1}},
    {"Show ComingUp at Startup", {0, 1}},
    {"Show days", {1, 365}},
    {"ShowPrav", {0, 1}},
    {"ShowCath", {0, 1}},
    {"ShowPraz", {0, 1}},
    {"ControlDay", {0, 31}},
    {"ControlMonth", {0, 12}},
    {"RemindHolidays", {0, 1}},
    {"RemindControl", {0, 1}},
    {"RemindFeasts", {0, 1}},
    {"RemindFasts", {0, 1}},
    {"RemindHolidaysDays", {0, 30}},
    {"RemindControlDays", {0, 30}},
    {"RemindFeastsDays", {0, 30}},
    {"RemindFastsDays", {0, 30}},
}};

bool InRange(const QString& key, double v) {
  const std::optional<SettingRange> r = RangeOfSetting(key);
  return !r || (v >= r->min && v <= r->max);
}

// A line without its line end.
QByteArray Body(const QByteArray& line) {
  qsizetype n = line.size();
  while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) --n;
  return line.left(n);
}

QByteArray LineEnd(const QByteArray& line) { return line.mid(Body(line).size()); }

// "[name]" gives name; anything else an empty optional.
std::optional<QByteArray> SectionName(const QByteArray& body) {
  const QByteArray t = body.trimmed();
  if (!t.startsWith('[')) return std::nullopt;
  const qsizetype close = t.indexOf(']');
  if (close < 0) return std::nullopt;
  return t.mid(1, close - 1).trimmed();
}

bool IsComment(const QByteArray& body) {
  const QByteArray t = body.trimmed();
  return t.startsWith(';') || t.startsWith('#');
}

// UTF-8 text that keeps a U+FEFF at its start: after an escape it is a
// character of the value, not a byte-order mark (found by fuzzing).
QString FromUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A key as QSettings spells it in the file: %XX for a byte, %UXXXX for a
// character, "\" for "/".
QString DecodeKey(const QByteArray& raw) {
  QByteArray bytes;
  QString out;
  auto flush = [&] {
    out += FromUtf8(bytes);
    bytes.clear();
  };
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '%' && i + 5 < raw.size() + 0 && raw[i + 1] == 'U') {
      int code = 0;
      bool ok = true;
      for (int k = 2; k < 6 && ok; ++k) {
        const int d = HexDigit(raw[i + k]);
        ok = d >= 0;
        code = code * 16 + d;
      }
      if (ok) {
        flush();
        out += QChar(static_cast<char16_t>(code));
        i += 5;
        continue;
      }
    }
    if (c == '%' && i + 2 < raw.size() + 0) {
      const int hi = HexDigit(raw[i + 1]);
      const int lo = HexDigit(raw[i + 2]);
      if (hi >= 0 && lo >= 0) {
        bytes += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    bytes += c == '\\' ? '/' : c;
  }
  flush();
  return out;
}

QByteArray EncodeKey(const QString& key) {
  QByteArray out;
  for (const QChar ch : key) {
    const char16_t u = ch.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
        u == '-' || u == '.') {
      out += static_cast<char>(u);
    } else if (u == '/') {
      out += '\\';
    } else if (u < 0x80) {
      out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
    } else {
      out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
  }
  return out;
}

struct KeyLine {
  QString key;
  QByteArray value;  // as in the file, after "=" and its blanks
  qsizetype valueAt = 0;
};

std::optional<KeyLine> ParseKeyLine(const QByteArray& body) {
  if (IsComment(body) || SectionName(body)) return std::nullopt;
  const qsizetype eq = body.indexOf('=');
  if (eq <= 0) return std::nullopt;
  KeyLine line;
  line.key = DecodeKey(body.left(eq).trimmed());
  if (line.key.isEmpty()) return std::nullopt;
  qsizetype at = eq + 1;
  while (at < body.size() && (body[at] == ' ' || body[at] == '\t')) ++at;
  line.valueAt = at;
  line.value = body.mid(at);
  return line;
}

// Splits the file's bytes into lines that keep their own line ends.
QList<QByteArray> SplitLines(const QByteArray& bytes) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    // LF, CR LF, and a CR alone end a line.
    const bool loneCr = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
    if (bytes[i] == '\n' || loneCr) {
      lines << bytes.mid(start, i + 1 - start);
      start = i + 1;
    }
  }
  if (start < bytes.size()) lines << bytes.mid(start);
  return lines;
}

// Index of the key's line in section "Settings", or -1.
int FindKeyIn(const QList<QByteArray>& lines, const QString& key) {
  bool inSection = false;
  for (int i = 0; i < lines.size(); ++i) {
    const QByteArray body = Body(lines[i]);
    if (const std::optional<QByteArray> name = SectionName(body)) {
      inSection = name->compare(kSection, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!inSection) continue;
    const std::optional<KeyLine> line = ParseKeyLine(body);
    if (line && line->key.compare(key, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// The value's line replaced, or one line added after the section's last key.
void PutValue(QList<QByteArray>& lines, const QString& key, const QString& text) {
  const QByteArray value = QuoteIniValue(text);
  if (const int i = FindKeyIn(lines, key); i >= 0) {
    const QByteArray body = Body(lines[i]);
    lines[i] = body.left(ParseKeyLine(body)->valueAt) + value + LineEnd(lines[i]);
    return;
  }
  // The file's own line end, LF for a new file.
  QByteArray end = "\n";
  if (!lines.isEmpty() && LineEnd(lines.first()) == "\r\n") end = "\r\n";
  if (!lines.isEmpty() && LineEnd(lines.last()).isEmpty()) lines.last() += end;
  const QByteArray newLine = EncodeKey(key) + '=' + value + end;
  // After the last key of the section, else a new section at the end.
  int last = -1;
  bool inSection = false;
  for (int n = 0; n < lines.size(); ++n) {
    const QByteArray body = Body(lines[n]);
    if (const std::optional<QByteArray> name = SectionName(body)) {
      inSection = name->compare(kSection, Qt::CaseInsensitive) == 0;
      if (inSection) last = n;
    } else if (inSection && !body.trimmed().isEmpty() && !IsComment(body)) {
      last = n;
    }
  }
  if (last >= 0) {
    lines.insert(last + 1, newLine);
  } else {
    if (!lines.isEmpty() && !Body(lines.last()).trimmed().isEmpty()) lines << end;
    lines << '[' + kSection + ']' + end << newLine;
  }
}

}  // namespace

std::optional<SettingRange> RangeOfSetting(const QString& key) {
  for (const NamedRange& r : kRanges) {
    if (key.compare(QLatin1String(r.key), Qt::CaseInsensitive) == 0) return r.range;
  }
  return std::nullopt;
}

QByteArray QuoteIniValue(const QString& value) {
  const QByteArray utf8 = value.toUtf8();
  bool plain = !utf8.isEmpty() && !utf8.startsWith('@');
  for (const char c : utf8) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-' || c == '+' || c == '_' || c == ':';
    plain = plain && ok;
  }
  if (plain) return utf8;
  QByteArray out = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out +=
              "\\x" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(4, '0');
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

QString UnquoteIniValue(const QByteArray& raw) {
  QByteArray t = raw.trimmed();
  if (t.startsWith("@@")) t.remove(0, 1);
  // Quotes keep blanks and signs; backslash escapes hold inside and outside
  // them, as QSettings writes them.
  QString out;
  QByteArray bytes;
  auto flush = [&] {
    out += FromUtf8(bytes);
    bytes.clear();
  };
  for (qsizetype i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') continue;
    if (c != '\\' || i + 1 >= t.size()) {
      bytes += c;
      continue;
    }
    const char e = t[++i];
    switch (e) {
      case 'n':
        bytes += '\n';
        break;
      case 'r':
        bytes += '\r';
        break;
      case 't':
        bytes += '\t';
        break;
      case 'a':
        bytes += '\a';
        break;
      case 'b':
        bytes += '\b';
        break;
      case 'f':
        bytes += '\f';
        break;
      case 'v':
        bytes += '\v';
        break;
      case '0':
        bytes += '\0';
        break;
      case 'x': {
        int code = 0;
        int digits = 0;
        while (digits < 4 && i + 1 < t.size() && HexDigit(t[i + 1]) >= 0) {
          code = code * 16 + HexDigit(t[++i]);
          ++digits;
        }
        flush();
        out += QChar(static_cast<char16_t>(code));
        break;
      }
      default:
        bytes += e;  // \" \\ and anything else stand for themselves
    }
  }
  flush();
  return out;
}

SettingsStore::SettingsStore() : SettingsStore(DefaultPath()) {}

SettingsStore::SettingsStore(const QString& iniPath) : path_(iniPath) { Load(); }

QString SettingsStore::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Orbelin/Orbelin.ini");
}

QString SettingsStore::FilePath() const { return path_; }

bool SettingsStore::WriteOk() const { return writeOk_; }

QString SettingsStore::WriteError() const { return writeError_; }

void SettingsStore::OnFirstWriteFailure(std::function<void(const QString&)> tell) {
  tellFailure_ = std::move(tell);
}

bool SettingsStore::Load() {
  lines_.clear();
  byteOrderMark_ = false;
  // A pipe or a device in the file's place would block the read, or never end.
  const QFileInfo info(path_);
  if (info.exists() && !info.isFile()) return false;
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return !file.exists();
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  // Some editors start a UTF-8 file with a byte-order mark: read past it,
  // and write it back.
  if (bytes.startsWith(kByteOrderMark)) {
    byteOrderMark_ = true;
    bytes.remove(0, kByteOrderMark.size());
  }
  lines_ = SplitLines(bytes);
  return true;
}

void SettingsStore::Failed(const QString& error) {
  writeOk_ = false;
  writeError_ = error;
  if (tellFailure_ && !told_) {
    told_ = true;
    tellFailure_(QStringLiteral("Настройки не удаётся сохранить. %1. Изменения действуют до выхода из программы.")
                     .arg(error));
  }
}

int SettingsStore::FindKey(const QString& key) const { return FindKeyIn(lines_, key); }

std::optional<QString> SettingsStore::Stored(const QString& key) const {
  const int i = FindKey(key);
  if (i < 0) return std::nullopt;
  const std::optional<KeyLine> line = ParseKeyLine(Body(lines_[i]));
  if (line->value.trimmed() == "@Invalid()") return std::nullopt;
  return UnquoteIniValue(line->value);
}

namespace {

const QString* Find(const QList<std::pair<QString, QString>>& values, const QString& key) {
  for (const auto& [k, text] : values) {
    if (k.compare(key, Qt::CaseInsensitive) == 0) return &text;
  }
  return nullptr;
}

// Sets key in values, the later value winning.
void Put(QList<std::pair<QString, QString>>& values, const QString& key, const QString& text) {
  for (auto& [k, t] : values) {
    if (k.compare(key, Qt::CaseInsensitive) == 0) {
      t = text;
      return;
    }
  }
  values.append({key, text});
}

}  // namespace

const QString* SettingsStore::Pending(const QString& key) const {
  // An open batch's values, then those a failed write could not store.
  if (const QString* text = Find(pending_, key)) return text;
  return Find(unsaved_, key);
}

QString SettingsStore::GetSetting(const QString& key, const QString& defaultText) const {
  if (const QString* text = Pending(key)) return *text;
  return Stored(key).value_or(defaultText);
}

void SettingsStore::SaveSetting(const QString& key, const QString& text) {
  if (batches_ == 0) {
    SaveSettings({{key, text}});
    return;
  }
  Put(pending_, key, text);
}

void SettingsStore::SaveSettings(const QList<std::pair<QString, QString>>& asked) {
  if (asked.isEmpty()) return;
  // What an earlier write could not store goes with this one; what is
  // asked now wins.
  QList<std::pair<QString, QString>> values = unsaved_;
  for (const auto& [key, text] : asked) Put(values, key, text);
  // Until stored, the values stay in effect for this run, as the message
  // of a failed write says.
  unsaved_ = values;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // Two copies of the program must not both read, change and write back.
  QLockFile lock(path_ + QStringLiteral(".lock"));
  lock.tryLock(2000);
  // Keep what the user or another copy of the program wrote since; never
  // write back over a file that could not be read.
  if (!Load()) {
    Failed(QStringLiteral("Не удалось прочитать файл %1").arg(path_));
    return;
  }
  QList<QByteArray> lines = lines_;
  bool changed = false;
  for (const auto& [key, text] : values) {
    const int i = FindKeyIn(lines, key);
    if (i >= 0) {
      const std::optional<KeyLine> line = ParseKeyLine(Body(lines[i]));
      if (line->value.trimmed() != "@Invalid()" && UnquoteIniValue(line->value) == text) continue;
    }
    PutValue(lines, key, text);
    changed = true;
  }
  if (!changed) {
    writeOk_ = true;
    unsaved_.clear();
    return;
  }

  QByteArray bytes = byteOrderMark_ ? kByteOrderMark : QByteArray();
  for (const QByteArray& line : lines) bytes += line;
  QString error;
  if (!files::WriteWholeFile(path_, bytes, &error)) {
    Failed(error);
    return;
  }
  writeOk_ = true;
  lines_ = lines;
  unsaved_.clear();
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(store) { ++store_.batches_; }

SettingsStore::Batch::~Batch() {
  if (--store_.batches_ > 0) return;
  store_.SaveSettings(std::exchange(store_.pending_, {}));
}

int SettingsStore::ReadInt(const QString& key, int defaultValue) const {
  double v = 0;
  if (!ParseNumber(GetSetting(key, QString()), v)) return defaultValue;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return defaultValue;
  const double rounded = std::nearbyint(v);  // halves to even
  if (!InRange(key, rounded)) return defaultValue;
  return static_cast<int>(rounded);
}

std::uint8_t SettingsStore::ReadByte(const QString& key, std::uint8_t defaultValue) const {
  const int v = ReadInt(key, -1);
  return v >= 0 && v <= 255 ? static_cast<std::uint8_t>(v) : defaultValue;
}

float SettingsStore::ReadSingle(const QString& key, float defaultValue) const {
  double v = 0;
  if (!ParseNumber(GetSetting(key, QString()), v)) return defaultValue;
  if (std::fabs(v) > std::numeric_limits<float>::max()) return defaultValue;
  if (!InRange(key, v)) return defaultValue;
  return static_cast<float>(v);
}

bool SettingsStore::ReadBool(const QString& key, bool defaultValue) const {
  const QString t = GetSetting(key, QString()).trimmed();
  if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  double v = 0;
  if (!ParseNumber(t, v)) return defaultValue;
  return v != 0;
}

// Compared as text: "-0" (a place just west of Greenwich) is not 0.
void SettingsStore::WriteInt(const QString& key, int value) {
  SaveSetting(key, QString::number(value));
}

void SettingsStore::WriteSingle(const QString& key, float value) {
  double stored = 0;
  // A value a failed write left unstored is tried again.
  if (!Find(unsaved_, key) && ParseNumber(GetSetting(key, QString()), stored) &&
      static_cast<float>(stored) == value && std::signbit(stored) == std::signbit(value)) {
    return;  // the same number, maybe written under another locale
  }
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);  // "6500", never "6 500"
  SaveSetting(key, locale.toString(value, 'g', 7));
}

void SettingsStore::WriteBool(const QString& key, bool value) {
  // "1" already reads as true: the same value.
  if (!Find(unsaved_, key) && ReadBool(key, !value) == value && ReadBool(key, value) == value) return;
  SaveSetting(key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

}  // namespace orbelin::app
