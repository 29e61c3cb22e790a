#pragma once

#include <QString>
#include <memory>

#include "app/app.h"
#include "mainwindow/resource_accessors.h"
#include "platform/resources.h"

// For the test's length the program's icons and sounds are looked up afresh in `folder`, as in
// a newly started program; the application's own set comes back afterwards.
class ScopedResources {
 public:
  explicit ScopedResources(const QString& folder)
      : saved_(std::move(zorbanil::App().Accessors)), savedFolder_(platform::ResourceFolder()) {
    zorbanil::App().Accessors = std::make_unique<ResourceAccessors>();
    platform::SetResourceFolder(folder);
  }
  ~ScopedResources() {
    zorbanil::App().Accessors = std::move(saved_);
    platform::SetResourceFolder(savedFolder_);
  }
  ScopedResources(const ScopedResources&) = delete;
  ScopedResources& operator=(const ScopedResources&) = delete;

 private:
  std::unique_ptr<ResourceAccessors> saved_;
  QString savedFolder_;
};
