// SPDX-License-Identifier: GPL-3.0-or-later
// The environment for starting the real program in the tests: a scratch
// home for its settings and holidays, and no screen.
#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace orbelin::test {

inline QProcessEnvironment ProgramEnvironment(const QTemporaryDir& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

}  // namespace orbelin::test
