// What the game asks of the system it runs on. The target frame rate is in clock.h.
#pragma once

#include <functional>
#include <string>

namespace platform {

// The program ends after this frame.
void quitApplication();
// There is no editor: the game always runs as it does on a device.
constexpr bool runsInEditor() { return false; }
std::string platformName();

void keepScreenAwake(bool awake);
bool screenKeptAwake();

// Shows an http or https address in the user's browser. False, and logged, for any other address and
// when the browser cannot be started. A run without a real screen only logs the address.
bool openWebAddress(const std::string& address);
// Stands in for the browser, for as long as the engine lasts.
void setWebOpener(std::function<bool(const std::string& address)> opener);

// Whether the machine has a network link up, read from its own state: nothing is sent anywhere.
bool hasNetworkLink();
// Stands in for that check, for as long as the engine lasts.
void setNetworkLinkCheck(std::function<bool()> check);

}  // namespace platform
