#pragma once

class ContentRepository;
class UtilRepository;

// What the detail screens ask for: the panel's details and TMDB's lists, and the toasts.
struct DetailServices {
    ContentRepository& content;
    UtilRepository& util;

    // The running program's services.
    static DetailServices fromApp();
};
