// The first half of the operation policy. Its wording is a draft: the operator supplies the real one.

#include "ui/loading/policy_grid.h"

namespace keel::ui {
namespace {

using namespace policy;

// The words have about 3975 to fill, from 7277.95 down to the first table's header at 3303.09.
// Longer wording would run into that table, since nothing here moves to make room.
constexpr std::string_view kOpening = R"(1. 총칙 (초안)
1-1  이 운영정책은 게임 운영사(이하 “회사”)가 서비스를 운영하는 기준의 초안이며 효력이 없습니다.
1-2  서비스를 시작하기 전에 회사가 확정한 내용으로 바꿉니다.

2. 회사의 의무
2-1  회사는 서비스를 안정적으로 제공하도록 노력합니다.
2-2  회사는 점검과 정책 변경을 미리 알립니다.

3. 이용자의 권리
3-1  이용자는 고객센터에 문의하고 의견을 낼 수 있습니다.
3-2  이용자는 이용 제한에 이의를 제기할 수 있습니다.

4. 이용자의 의무
4-1  이용자는 자신의 계정을 스스로 관리합니다.
4-2  이용자는 다른 이용자를 존중합니다.

5. 이용 제한
5-1  회사는 아래 표의 위반항목에 해당하는 이용자의 이용을 제한할 수 있습니다.)";

constexpr std::string_view kAbuse = R"(- 욕설을 쓰는 행위
- 다른 이용자를 비방하는 행위
- 음란한 표현을 쓰는 행위
- 같은 글을 되풀이하는 행위
- 차별하는 표현을 쓰는 행위
- 다른 이용자를 위협하는 행위
- 대화를 일부러 방해하는 행위)";

constexpr std::string_view kBadNames = R"(- 욕설이 담긴 이름
- 음란한 이름
- 운영자로 오해할 이름
- 남을 비방하는 이름
- 차별하는 뜻의 이름
- 광고하는 이름
- 개인정보가 담긴 이름
- 남의 권리를 침해하는 이름
- 금칙어를 바꾸어 쓴 이름)";

constexpr std::string_view kImpersonation = "- 운영자를 사칭하는 행위\n- 다른 이용자를 사칭하는 행위\n- 거짓 공지를 퍼뜨리는 행위";
constexpr std::string_view kTrading = "- 계정을 사고파는 행위\n- 아이템을 사고파는 행위\n- 게임 재화를 사고파는 행위";
// Continues kTrading, whose row ends the first table of violations.
constexpr std::string_view kMoreTrading = "- 거래를 광고하는 행위\n- 거래를 알선하는 행위\n- 대가를 받고 대신 키우는 행위";

// The type box is 65 high whatever the row, so in a row of 530 it starts 232.5 below the top and
// stays in the middle.
Row violation(double height, double itemsBox, const Cell& type, std::string_view items,
              std::optional<std::size_t> typeTextAfter = {}) {
  return {.height = height, .typeBox = 65, .otherBoxes = itemsBox, .typeTextAfter = typeTextAfter, .cells = {type, top(items)}};
}

Element violations() {
  const PolicyGridTable table{
      .name = "Node_1",
      .position = {-233.141, 3278.0532},
      .columns = kNarrowTypeItems,
      .top = 25.04,
      .rowOverlap = 0.82,
  };
  // The counts 5 and 3 put the type text last: the first row makes four pictures and the items
  // text, the second two pictures and the items text. Without a count it comes between pictures
  // and items. The table ends at 1495.55, about 8 above the next one's header.
  return table.rows({
      violation(530, 530, centre("욕설/비방/음란/도배"), kAbuse, 5),
      violation(760, 800, centre("금지된 이름"), kBadNames, 3),
      violation(235, 300, centre("사칭"), kImpersonation),
      violation(235, 300, centre("현금 거래"), kTrading),
  });
}

Element moreViolations() {
  const PolicyGridTable table{.name = "Node_2", .position = {-233.141, 1462.0726}, .columns = kNarrowTypeItems, .top = 25.04};
  // The first row has no type text because it goes on with the last violation of the table above.
  return table.rows({
      violation(210, 241, kNoText, kMoreTrading),
      violation(125, 140, centre("운영 방해"), "- 거짓으로 신고하는 행위\n- 운영자의 안내를 무시하는 행위"),
      violation(175, 200, centre("사기"), "- 남을 속여 이득을 얻는 행위\n- 사기를 돕는 행위"),
  });
}

// The default of 2 suits rows after the first, where it puts the type text behind the pictures of
// the first two columns.
Row sanction(std::vector<Cell> cells, std::size_t typeTextAfter = 2) {
  return {.height = 150, .typeBox = 156, .otherBoxes = 148, .typeTextAfter = typeTextAfter, .cells = std::move(cells)};
}

// It goes on in the second half.
Element sanctions() {
  const Cell day = left(kDay), week = left(kWeek), month = left(kMonth), ever = left(kForGood);
  // The first offence here is a change of name instead of a warning. The row is 175 high rather
  // than 150, so it is written out below and not made by sanction().
  const std::vector badName{top("부적절한 이름\n금지된 이름을 쓴 경우입니다."), centre("이름\n변경"), day, week, month, ever};
  const PolicyGridTable table{.name = "Node_3", .position = {-233.141, 861.1461}, .columns = kFiveOffences, .rowOverlap = 1.0168};
  // The first row asks for 4 because its pictures include the header: the type text follows the
  // backgrounds and headers of the first two columns. The table ends at -83.77, below this
  // layout's origin, and the second half must start under that.
  return table.rows({
      sanction({top("욕설\n남에게 욕설을 한 경우입니다."), left(kWarning), day, week, month, ever}, 4),
      sanction({top("도배\n같은 글을 되풀이한 경우입니다."), centre(kWarning), day, week, month, ever}),
      {.height = 175, .typeBox = 180, .typeTextAfter = 2, .cells = badName},
      sanction({top("비방\n남의 명예를 해친 경우입니다."), centre(kWarning), day, week, month, ever}),
      sanction({top("광고\n허락 없이 광고한 경우입니다."), centre(kWarning), day, week, month, ever}),
      sanction({top("사칭\n운영자인 척한 경우입니다."), week, month, ever, left(""), left("")}),
  });
}

// The opening sections, the kinds of violation and the first sanctions.
const Layout opening("ui/loading/ShuoMingNode", [] {
  // The opening text's box is 8000 high and reaches down to -722, behind all the tables. It comes
  // first, so the tables are made after it.
  return node({
      policyText("Text_1", kOpening, 460, 8000).anchor(0.5, 1).at(0, 7277.9531),
      violations(),
      moreViolations(),
      policyText("Text_2", "5-1.1 이용 제한 기준", 460, 34).anchor(0.5, 1).at(0, 923.105),
      sanctions(),
  });
});

}  // namespace
}  // namespace keel::ui
