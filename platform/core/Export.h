#pragma once
// Marks a function that a plug-in shows to the host. Everything else is hidden.
#define KV_EXPORT extern "C" __attribute__((visibility("default")))
