// SPDX-License-Identifier: GPL-3.0-or-later
// One running program per user and data folder: a second start asks the
// running one to come to the front and ends.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QLocalServer;

namespace orbelin::app {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role {
    Primary,    // this process holds the lock and answers later starts
    Secondary,  // another one runs and was asked to come to the front
    Unanswered, // another one holds the lock but does not answer
    Alone,      // the lock cannot be kept in the folder: run unguarded
  };

  explicit SingleInstance(QString dataFolder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock file in the data folder and listens for later starts, or
  // tells the running one. A lock nobody answers for is taken over, whatever
  // it holds: left by a crashed run, empty, torn, or from another machine.
  Role Claim();
  // The local socket name for the folder, private to the user.
  QString ServerName() const;
  QString LockPath() const;

 signals:
  void activationRequested();

 private:
  enum class Answer { Shown, Silent, NobodyListens };
  Answer TellRunning() const;
  void Listen();

  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace orbelin::app
