#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

class AppServices;

namespace page_models {

// The view model of the screen `request` opens, built with `services`: a movie or series
// detail screen, a filmography, the player or the channel player. Null for anything else.
std::unique_ptr<QObject> make(AppServices& services, const QVariant& request);

} // namespace page_models
