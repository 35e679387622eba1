/*
 * Hands the awaiting caller a newly made, uniquely owned object.
 */
#include "app_config.h"

QCoro::Task<std::unique_ptr<AppConfig>> AppConfig::create() {
    co_return std::make_unique<AppConfig>();
}
