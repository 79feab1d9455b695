// The account popups. They hold only the frames and prompts of their fields: the game lays its input boxes over them.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr std::string_view kAccountPrompt = "ID를 입력하세요";
constexpr std::string_view kPasswordPrompt = "비밀번호를 입력해주세요！";

Element back(double height) { return plate("Image_1", "common_bg_1.png", 400, height).touch(); }

Element fieldFrame(std::string_view name, double width, double height) {
  return plate(name, "common_dikuang.png", width, height);
}

Element prompt(std::string_view name, std::string_view words) { return label(name, words).box(260, 30).centred(); }

Element caption(std::string_view name, std::string_view words) { return text(name, words).fontSize(24); }

// Logs in with an account or as a guest, or leads to the sign-up.
const Layout account("ui/login/register", [] {
  return node({
      back(335).at(0, 10),
      fieldFrame("Image_4", 300, 45).at(0, 120),
      fieldFrame("Image_4_Copy", 300, 45).at(0, 55),
      prompt("user", kAccountPrompt).at(0, 120),
      prompt("pw", kPasswordPrompt).at(0, 55),
      prompt("pw11", kPasswordPrompt).at(0, 55),
      fixedTextButton("login", "로그인").at(-88, -25),
      fixedTextButton("back", "돌아가기").at(88, -25),
      caption("guest", "게스트 로그인").at(-88, -100),
      caption("register", "계정 가입").at(88, -100),
      caption("Text_1_Copy_Copy_Copy_Copy", "————").at(-88, -120),
      caption("Text_1_Copy_Copy_Copy", "————").at(88, -120),
  });
});

// Takes a new account, its password and the password once more.
const Layout signUp("ui/login/register1", [] {
  return node({
      back(346).anchor(0.5, 1).at(0, 173),
      plate("Image_3", "", 390, 46).at(0, 147),
      fieldFrame("Image_4", 300, 41).at(0, 105),
      fieldFrame("Image_4_Copy", 300, 41).at(0, 45),
      fieldFrame("Image_4_Copy_Copy", 300, 41).at(0, -15),
      prompt("user", kAccountPrompt).at(0, 105),
      prompt("pw1", kPasswordPrompt).at(0, 45),
      prompt("pw2", "비밀 번호 확인").at(0, -15),
      fixedTextButton("zhuce", "가입").at(-88, -105),
      fixedTextButton("back", "돌아가기").at(88, -105),
  });
});

// Shows the new account, with its password masked.
const Layout signedUp("ui/login/register2", [] {
  return node({
      back(330).anchor(0.5, 1).at(0, 165),
      caption("Text_1_Copy", "아이디:").anchorLeft().at(-165, 108),
      fieldFrame("Image_4", 200, 41).at(65, 108),
      label("user", "--").at(65, 108),
      caption("Text_1_Copy_Copy", "비밀번호:").anchorLeft().at(-165, 50),
      fieldFrame("Image_4_Copy_0", 200, 41).at(65, 50),
      label("pw", "--").at(65, 50),
      text("Text_1_Copy_Copy_Copy", "계정 및 비밀번호가 분실되지 않도록 주의하세요").box(340, 71).centred().at(0, -22),
      fixedTextButton("login", "바로 로그인").at(-88, -105),
      fixedTextButton("back", "잠시후 로그인 해주세요").titleSize(12).at(88, -105),
  });
});

}  // namespace
}  // namespace keel::ui
