#pragma once

#include "framework/extras/host/HostObject.h"

/// Marks a host object for a watch tool. It has no behaviour of its own.
class QVWatcherLink final : public HostComponent {};
