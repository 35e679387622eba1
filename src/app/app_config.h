#pragma once

#include <qcoro/qcorotask.h>

#include <memory>

// Configuration object of the registry. It holds nothing: its creation is asynchronous so
// that start-up has one awaited entry, and completes at once.
class AppConfig {
public:
    static QCoro::Task<std::unique_ptr<AppConfig>> create();
};
