#pragma once

#include <string>

namespace platform {

class ScreenScope;

// The screen as lines of text, for tests (compared by substring) and for the console:
//
//     screen: NavigationController > LoginViewController "登录"
//     stack: HomeViewController "首页" > LoginViewController "登录"
//     navbar: back "首页" | title "登录"
//     field "" placeholder "手机号"
//     button "登录" disabled
//     progress "加载中..."
//     alert title "提示" message "网络不给力！" buttons "确定"
//
// Screens first (each presented one on a "presented:" line), then what shows, back to front.
class ScreenText {
  public:
    static std::string describe(const ScreenScope& scope);
};

}  // namespace platform
