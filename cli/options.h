// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool's arguments: the command, its options and the
// dates and numbers they hold, read into one record.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "core/state.h"

namespace orbelin::cli {

// A bad argument: its message is the one line the tool prints.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string command;
  std::vector<std::string> positional;
  std::optional<double> lat, lon, tz;
  std::optional<bool> summer;
  std::optional<std::string> zone;  // IANA id, --zone
  std::optional<core::SummerTimeRule> summerRule;
  bool oldStyle = false;
  bool sunday = false;
  bool json = false;
  std::optional<int> days;
  std::optional<std::string> from, after, block;
  std::optional<std::string> kinds, output, pdf;
  std::optional<int> year;
  std::optional<std::string> country;  // --country RU|BY|KZ|none
  bool weeks = false;                  // month --weeks
  bool all = false;
  bool threeMonths = false;  // month -3: the months before and after too
  bool help = false;
  bool version = false;
};

// Throws UsageError on an unknown option or a bad value.
Options Parse(const std::vector<std::string>& args);

// A whole number with an optional sign, digits only.
int ParseInt(const std::string& text);

core::CalendarStyle StyleOf(const Options& o);

// month --pdf and ics, which the helper program orbelin-cli-export runs.
bool NeedsExport(const Options& o);

// Whether the answer depends on the stored place (or the first start's):
// not when the options give latitude, longitude and the clock, nor for the
// commands that show no place.
bool NeedsStoredPlace(const Options& o);

// Throws UsageError unless the year is within 100..3000.
void CheckYear(int year, const std::string& text);

// The stored place with the options' latitude, longitude, zone and summer time over it.
// --tz or --summer without --zone leave the zone, so that they mean what
// they meant before zones; an unknown --zone is a UsageError.
struct Place {
  core::Location location;
  core::SummerTimeRule summer;
};

Place PlaceOf(const Options& o, const Environment& env);

// The country of the official days: --country over the settings' choice,
// else the country of the place's zone.
official::Country CountryOf(const Options& o, const Environment& env);

}  // namespace orbelin::cli
