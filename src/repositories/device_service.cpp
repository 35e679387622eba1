/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "device_service.h"

DeviceService::~DeviceService() = default;
