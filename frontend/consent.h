// The consent popup, and the connectivity service that the menu and the levels ask.
#pragma once

#include <functional>

#include "core/game.h"

namespace game {

// Asks once; a declined answer closes the game and is asked again, with time stopped, next time.
class GDPRController : public Component {
 public:
  void onStart() override;

  void CheckForGDPR();
  void OnUserClickAccept();
  void OnUserClickCancel();
  void OnUserClickPrivacyPolicy();

  Ref<Object> GDPR_Popup;
  bool NeedToCheck = false;
};

// One for the whole run, kept across scene loads. Its checks change nothing that can be seen.
class InternetManager : public Component {
 public:
  static inline Ref<InternetManager> Instance;

  void onCreate() override;

  void CheckFirst() { CheckNow(false, {}); }
  void CheckNow(bool showLoading, const std::function<void(bool)>& callback);
  void CheckNowEasy(bool showLoading, const std::function<void(bool)>& callback) { CheckNow(showLoading, callback); }
  bool isConnectedToInternet() const { return IsConnectedToInternet; }
  void setConnectedToInternet(bool connected) { IsConnectedToInternet = connected; }

  bool IsConnectedToInternet = true;
  bool linkSeen = false;  // Whether the machine had a network link at the last check.
};

}  // namespace game
