#include "app/filling/message_box.h"

#include "app/connect.h"
#include "data/config/game_data.h"
#include "data/text/dialogs.h"
#include "data/text/placeholders.h"

namespace keel::app {

using namespace scene;

namespace {

void labelButton(ButtonNode& button, const std::optional<std::string>& words, const std::optional<std::string>& art) {
  button.visible = words || art;
  button.title = words.value_or("");
  if (!art) return;
  const NodeRecord middle{
      .name = "caption", .position = Rect::of(*button.size).centre(), .anchor = {0.5, 0.5}, .size = Size{100, 30}};
  button.add(std::make_unique<ImageNode>(middle, ImageRecord{.texture = {*art + ".png"}}));
}

std::string describe(const data::DialogRow& row, std::vector<std::string> values, int secondsLeft) {
  if (row.time) values.insert(values.begin(), std::to_string(secondsLeft));
  return data::fillDialog(row.desc, values);
}

}  // namespace

Node& showMessage(Preview& preview, const Message& message) {
  const int zOrder = preview.tables().load(data::Config_GameData).lZorder.messageBox;
  return preview.open("MESSAGEBOX", zOrder, Preview::Touches::Blocked,
                      [message](Preview& owner, Node& box) { fillMessageBox(owner, box, message); });
}

void fillMessageBox(Preview& preview, Node& box, const Message& message) {
  const data::DialogRow& row = preview.tables().load(data::Config_Message).at(message.key);
  data::DialogCountdown countdown(row);
  auto& desc = box.at<TextNode>("panel/Desc");
  desc.setText(describe(row, message.values, countdown.secondsLeft()));

  auto& title = box.at<TextNode>("panel/lbl_type");
  title.setText(row.title);
  title.visible = !row.title.empty();
  box.at("panel/Image_3").visible = row.title.empty();

  auto& first = box.at<ButtonNode>("panel/Button_1");
  auto& second = box.at<ButtonNode>("panel/Button_2");
  labelButton(first, row.btn1Text, row.btn1);
  labelButton(second, row.btn2Text, row.btn2);
  if (row.buttonCount() == 1) first.position.x = (first.position.x + second.position.x) / 2;

  const auto answer = [&preview, &box, onAnswer = message.onAnswer](int button) {
    preview.close(box);
    if (onAnswer) onAnswer(button);
  };
  whenTapped(first, [answer] { answer(1); });
  whenTapped(second, [answer] { answer(2); });

  if (!countdown.running()) return;
  preview.everyFrame(box, [&row, &desc, answer, countdown, values = message.values](double seconds) mutable {
    if (const std::optional<int> button = countdown.advance(seconds)) return answer(*button);
    desc.setText(describe(row, values, countdown.secondsLeft()));
  });
}

}  // namespace keel::app
