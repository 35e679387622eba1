#pragma once

class AppServices;
class ContentRepository;
class StorageRepository;
class UtilRepository;

// What the detail screens ask for: the panel's details and TMDB's lists, the toasts, and
// whether the favourite mark reached the disk.
struct DetailServices {
    ContentRepository& content;
    UtilRepository& util;
    StorageRepository& storage;

    // The running program's services.
    static DetailServices fromApp();
    static DetailServices from(AppServices& app);
};
