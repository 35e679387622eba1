#pragma once

#include "shared/navigator.h"
#include "views/app_services.h"

#include <QVariant>

// Pushes the screen of `request` (a MovieDetailRequest, a PlayRequest, ...) with the view model
// the program's services build from it: the page shows what it was pushed with from its first
// binding on, and every page keeps its own.
template <class Request> void openPage(Navigator& navigator, const Request& request) {
    navigator.push(Request::screen(),
                   AppServices::current().makePageModel(QVariant::fromValue(request)));
}
