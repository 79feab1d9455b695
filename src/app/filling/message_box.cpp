/*
 * Opens a box over the screens and fills it from a dialog row, either looked up by the message's
 * key or made on the spot for a question. Both ways end in one filling function, which sets texts
 * and buttons and leads a tap or the countdown's end into the same answer path. While a countdown
 * runs, each frame advances it and rewrites the text.
 */
#include "app/filling/message_box.h"

#include <memory>

#include "app/connect.h"
#include "data/config/game_data.h"
#include "data/text/dialogs.h"
#include "data/text/placeholders.h"

namespace keel::app {

using namespace scene;

namespace {

void labelButton(ButtonNode& button, const std::optional<std::string>& words, const std::optional<std::string>& art) {
  // A button with neither words nor a picture is hidden; with both, the picture is added beside
  // the title.
  button.visible = words || art;
  button.title = words.value_or("");
  if (!art) return;
  const NodeRecord middle{
      .name = "caption", .position = Rect::of(*button.size).centre(), .anchor = {0.5, 0.5}, .size = Size{100, 30}};
  button.add(std::make_unique<ImageNode>(middle, ImageRecord{.texture = {*art + ".png"}}));
}

std::string describe(const data::DialogRow& row, std::vector<std::string> values, int secondsLeft) {
  // The seconds take the first place and move the caller's values along: "A" with 5 seconds left
  // becomes "5", "A".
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
  fillMessageBox(preview, box, preview.tables().load(data::Config_Message).at(message.key), message);
}

Node& askQuestion(Preview& preview, std::string words, std::function<void()> onConfirm) {
  const int zOrder = preview.tables().load(data::Config_GameData).lZorder.messageBox;
  // Kept by the box's filling, which may run again while the box stands.
  auto row = std::make_shared<data::DialogRow>(
      data::DialogRow{.key = {}, .title = "알림", .desc = std::move(words), .btn1Text = "취소", .btn2Text = "확인"});
  const Message message{.key = {}, .values = {}, .onAnswer = [onConfirm = std::move(onConfirm)](int button) {
                          if (button == 2 && onConfirm) onConfirm();
                        }};
  return preview.open("MESSAGEBOX", zOrder, Preview::Touches::Blocked,
                      [row, message](Preview& owner, Node& box) { fillMessageBox(owner, box, *row, message); });
}

void fillMessageBox(Preview& preview, Node& box, const data::DialogRow& row, const Message& message) {
  data::DialogCountdown countdown(row);
  auto& desc = box.at<TextNode>("panel/Desc");
  desc.setText(describe(row, message.values, countdown.secondsLeft()));

  auto& title = box.at<TextNode>("panel/lbl_type");
  title.setText(row.title);
  title.visible = !row.title.empty();
  // This image shows only when the row has no title.
  box.at("panel/Image_3").visible = row.title.empty();

  auto& first = box.at<ButtonNode>("panel/Button_1");
  auto& second = box.at<ButtonNode>("panel/Button_2");
  labelButton(first, row.btn1Text, row.btn1);
  labelButton(second, row.btn2Text, row.btn2);
  // A lone button moves midway between the two places: from 100, with the other at 300, it goes to
  // 200.
  if (row.buttonCount() == 1) first.position.x = (first.position.x + second.position.x) / 2;

  const auto answer = [&preview, &box, onAnswer = message.onAnswer](int button) {
    // Closing comes before the handler, so a box that the handler opens follows this one.
    preview.close(box);
    if (onAnswer) onAnswer(button);
  };
  whenTapped(first, [answer] { answer(1); });
  whenTapped(second, [answer] { answer(2); });

  if (!countdown.running()) return;
  // The row is held by reference and must stay in place while the box stands; the message's values
  // and handler are copied, so the message itself need not.
  preview.everyFrame(box, [&row, &desc, answer, countdown, values = message.values](double seconds) mutable {
    // Returns at once, so that the text is not written after the box has been closed.
    if (const std::optional<int> button = countdown.advance(seconds)) return answer(*button);
    desc.setText(describe(row, values, countdown.secondsLeft()));
  });
}

}  // namespace keel::app
