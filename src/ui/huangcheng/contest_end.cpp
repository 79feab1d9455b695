/*
 * Lays out the closing notice of the contest on the outcome board shared with the main screen.
 */
#include "ui/huangcheng/contest_shapes.h"

namespace keel::ui {
namespace {

// Tells which place fell and which guild is out.
const Layout contestEnd("ui/huangcheng/huangChengEnd", [] {
  // Text_Info holds a %s to be replaced by the place. The caption and the guild's name stand 26
  // above and below the line at 188, the height of the flag.
  return screen({
      outcomeBoard("panel").children({
          outcomeHeading("쟁탈종료", 90),
          parchmentText("Text_Info", "%s 함락되어 이번 쟁탈전은 종료되었습니다.").at(332, 310),
          guildFlag("icon").scale(0.8).at(kOutcomeFlagPlace),
          label("Text_69", "이번 라운드 탈락 상회", 22).at(410, 214),
          shortLine("Image_70").at(410, 188),
          label("Text_Name", "껌", 22).align(HAlign::Centre).at(410, 162),
          parchmentText("Text_38_Copy", "쟁탈전 종료 시 남은 관전 보상은 우편을 통해 발송됩니다").at(332, 282),
          fixedTextButton("Button_Exit", "로그아웃").at(332, 71),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
