// A question that states a cost and is answered "확인" goes ahead or says why not: it never closes as if the cost were
// paid while nothing is bought. The check asks every question that a screen's button brings up, at the sample state
// and at its edges, and at the beginning, which holds no gold, it is the shortfall that must be answered.

#include <map>
#include <set>
#include <string>

#include "support/catalogue.h"
#include "support/walk.h"

namespace keel::app {
namespace {

/// The answer that accepts a question on show: the cost question's "confirm", or the message box's second button where
/// its words spend a cost; empty for any other screen.
std::string acceptOf(test::Player& player) {
  const std::string screen = player.screen();
  if (screen == "ui/heroui/CostConfirmUI") return "panel/confirm";
  if (screen != "ui/common/MessageBox") return "";
  scene::Node& box = player.top();
  const scene::Node& second = box.at("panel/Button_2");
  const std::string& words = box.at<scene::TextNode>("panel/Desc").text;
  return second.visible && words.find("소모") != std::string::npos ? "panel/Button_2" : "";
}

// The questions whose purchase, once the gold is there, the server carries out, by road, and why. Short of the gold
// they still lead to the recharge.
const std::map<std::string, std::string, std::less<>> kBoughtByTheServer = {
    {"LUCKYBAG > panel/Button_buy", "a lucky bag is bought on the server, which takes its gold and hands its rewards"},
};

class CostQuestions : public test::ScreenWalk {
 public:
  CostQuestions(test::State state) : ScreenWalk(state), state_(state) {}

  std::map<std::string, std::string>
      silent;  ///< The roads whose question closed on "확인" with nothing changed, and when.
  int asked = 0;

 private:
  void look(scene::Node&, const std::string& road) override {
    const std::string accept = acceptOf(*this);
    if (accept.empty()) return;
    ++asked;
    const Sample before = preview.sample();
    const std::vector<std::string> open = preview.openLayouts();
    tap(accept);
    preview.settle();
    const std::vector<std::string> after = preview.openLayouts();
    const bool closedOnly = after.size() < open.size() && std::equal(after.begin(), after.end(), open.begin());
    if (closedOnly && preview.sample() == before) silent[road] += " at " + std::string(test::nameOf(state_));
  }

  test::State state_;
};

TEST(CostQuestions, AnsweredYesGoOnOrSayWhyNot) {
  std::map<std::string, std::string> silent;
  int asked = 0;
  for (const test::State state : test::kStates) {
    CostQuestions walk(state);
    for (const std::string& screen : test::everyScreen()) walk.walk(screen);
    for (const auto& [road, when] : walk.silent) silent[road] += when;
    asked += walk.asked;
  }
  std::string listed;
  for (const auto& [road, when] : silent) {
    // The server's purchases still answer a shortfall of gold, which the beginning holds.
    const bool server =
        kBoughtByTheServer.contains(road) && when.find(test::nameOf(test::State::beginning)) == std::string::npos;
    if (!server) listed += "  " + road + when + "\n";
  }
  EXPECT_EQ(listed, "") << "questions that close on their confirmation as if the cost were paid";
  std::string unused;
  for (const auto& [road, reason] : kBoughtByTheServer) {
    if (!silent.contains(road)) unused += "  " + road + "\n";
  }
  EXPECT_EQ(unused, "") << "exceptions that no question needs";
  // The walk reaches the questions: the cost question by itself and the lucky bag's at each state, and by the spar's
  // plus at the sample and the beginning; at the end the day's spars are all bought, and the plus says so instead.
  EXPECT_GE(asked, 8);
}

}  // namespace
}  // namespace keel::app
