#pragma once

// Scrambles and unscrambles the device service's request and answer payloads.
class DataEncodeRepository {
public:
    DataEncodeRepository() = default;
};
