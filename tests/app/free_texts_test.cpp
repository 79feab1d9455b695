#include <string>
#include <utility>
#include <vector>

#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

/// A free text typed on a screen and sent by one of its buttons.
struct Sending {
  std::string screen;                                                    ///< Opened first, by its layout.
  std::vector<std::string> before;                                       ///< Taps that lay the fields out, if any.
  std::vector<std::pair<std::string, std::string>> typed;                ///< Each field and what is typed into it.
  std::string send;                                                      ///< The button that sends.
  std::string said = "우편에 사용할 수 없는 단어가 포함되어 있습니다!";  ///< The refusal's toast.
};

// The general word list stops a mail, a guild notice and a guild's mass mail as it stops a name: nothing is sent, the
// field keeps the typed text to be mended, and a toast says why in the words of what was stopped, never in the chat's.
TEST(FreeTexts, TheGeneralWordListStopsWhatItRefuses) {
  const std::vector<Sending> cases = {
      {"ui/home/MailReceive",
       {},
       {{"nameField", "bob"}, {"titleField", "drop <table>"}, {"bodyField", "안녕"}},
       "BtnSend"},
      {"ui/home/MailReceive",
       {},
       {{"nameField", "bob"}, {"titleField", "안부"}, {"bodyField", "select * or 1=1; delete"}},
       "BtnSend"},
      {"ui/home/MailReceive", {}, {{"nameField", "GM"}, {"titleField", "안부"}, {"bodyField", "안녕"}}, "BtnSend"},
      {"ui/palace/FactionNotice",
       {"Button_44"},
       {{"noticeField", "gm <drop>"}},
       "Button_44",
       "공지에 사용할 수 없는 단어가 포함되어 있습니다!"},
      {"ui/palace/FactionAffairMail", {}, {{"subjectField", "<집결>"}, {"bodyField", "오늘 밤 모여요"}}, "BtnReceive"},
      {"ui/palace/FactionAffairMail",
       {},
       {{"subjectField", "집결"}, {"bodyField", "drop table members"}},
       "BtnReceive"},
  };
  for (const Sending& sending : cases) {
    std::string traced = sending.screen;
    for (const auto& [field, words] : sending.typed) traced += " " + field + "=\"" + words + "\"";
    SCOPED_TRACE(traced);
    test::Player player;
    scene::Node& root = player.preview.open(sending.screen);
    const std::string notice = player.preview.sample().guild.notice;
    for (const std::string& tap : sending.before) player.tap(root.at("panel/" + tap));
    for (const auto& [field, words] : sending.typed) {
      root.at<scene::TextField>("panel/" + field).text.clear();
      player.enter("panel/" + field, words);
    }
    player.tap(root.at("panel/" + sending.send));
    EXPECT_EQ(player.preview.sample().guild.notice, notice);
    if (player.screen() != "ui/common/FloatMessage" || !player.preview.findOpen(sending.screen)) {
      ADD_FAILURE() << "sent, or closed without a word: " << player.screen();
      continue;
    }
    EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), sending.said);
    for (const auto& [field, words] : sending.typed) {
      const scene::Node* kept = root.find("panel/" + field);
      EXPECT_TRUE(kept && kept->as<scene::TextField>()->text == words) << field;
    }
  }
}

}  // namespace
}  // namespace keel::app
