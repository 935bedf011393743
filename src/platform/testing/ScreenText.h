#pragma once

#include <memory>
#include <string>

namespace platform {

class ScreenScope;
class View;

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
//
// A list whose rows go on past what shows says so ("… more rows below: scroll down"); while a
// field is edited the keyboard's return key shows ("keyboard: return key search").
class ScreenText {
  public:
    static std::string describe(const ScreenScope& scope);
    // The line the view alone reads as ("button \"付款\" enabled"), with the row it sits in
    // ("label \"(1条)\" in row [0, 2]"): for telling apart views that match one name.
    static std::string lineOf(const ScreenScope& scope, const std::shared_ptr<View>& view);
};

}  // namespace platform
