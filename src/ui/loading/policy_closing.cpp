// The second half of the operation policy. Its wording is a draft: the operator supplies the real one.

#include "ui/loading/policy_grid.h"

namespace keel::ui {
namespace {

using namespace policy;

constexpr std::string_view kOnFaults =
    "5-2  게임 시스템 오류의 악용\n"
    "오류를 발견한 이용자는 회사에 알려야 하며, 오류로 얻은 이득은 회수할 수 있습니다.\n"
    "5-2.1\u00A0이용 제한 기준과 단계";

constexpr std::string_view kOnPrograms =
    "5-3\u00A0불법 프로그램의 사용\n"
    "-  회사가 허락하지 않은 프로그램으로 게임에 영향을 주어서는 안 됩니다.\n"
    "-  그런 프로그램을 만들거나 퍼뜨린 경우에도 이용을 제한합니다.\n"
    "5-3.1\u00A0이용 제한 기준과 단계";

// Unlike the two texts above, this one does not end with the heading of the sanctions table,
// because the tables of items come first. That heading is a text of its own in the layout below.
constexpr std::string_view kOnHacking =
    "5-4\u00A0해킹과 이용 정보 도용\n"
    "-  남의 계정에 허락 없이 접속해서는 안 됩니다.\n"
    "-  피해를 입은 이용자는 고객센터에 신고할 수 있습니다.\n"
    "-  조사하는 동안 관련 계정의 이용을 멈출 수 있습니다.\n"
    "-  복구 범위는 조사 결과에 따라 정합니다.";

constexpr std::string_view kHacking = "- 남의 계정에 접속하는 행위\n- 비밀번호를 알아내는 행위\n- 남의 아이템을 옮기는 행위";

// Continues the list in kHacking. The list is split because its two parts stand in two separate
// tables.
constexpr std::string_view kMoreHacking = R"(- 남의 재화를 쓰는 행위
- 남의 선장을 없애는 행위
- 남의 정보를 바꾸는 행위
- 남의 명의로 가입하는 행위
- 남의 수단으로 결제하는 행위
- 훔친 정보를 넘기는 행위
- 훔친 아이템을 받는 행위
- 가짜 접속 화면을 꾸미는 행위
- 서버에 침입하는 행위
- 위의 행위를 돕는 행위)";

constexpr std::string_view kClosing = R"(6. 복구 정책
회사는 다음 기준에 따라 “복구”를 진행합니다.
1) 기록으로 확인되는 손실만 복구합니다.
2) 서비스 오류로 생긴 손실은 복구합니다.
3) 이용자의 실수는 복구하지 않을 수 있습니다.
4) 복구는 계정의 주인이 신청합니다.
5) 신청 기한은 따로 알립니다.
6) 같은 가치의 아이템으로 대신할 수 있습니다.
7) 거짓 신청은 이용 제한의 대상입니다.
7.이의 신청
이용 제한에 대한 이의는 고객센터에서 받습니다.
8. 게시물 정책
1) “게시물”은 이용자가 올린 글과 그림입니다.
2) 게시물의 책임은 올린 이용자에게 있습니다.
3) 다음 게시물은 지울 수 있습니다.
① 욕설이 담긴 게시물
② 남을 비방하는 게시물
③ 음란한 게시물
④ 차별을 부추기는 게시물
⑤ 개인정보가 담긴 게시물
⑥ 거짓을 퍼뜨리는 게시물
⑦ 광고하는 게시물
⑧ 현금 거래를 위한 게시물
⑨ 불법 프로그램을 알리는 게시물
⑩ 남의 권리를 침해하는 게시물
⑪ 운영자를 사칭하는 게시물
⑫ 되풀이해 올린 게시물
⑬ 법령을 어기는 게시물
4) 지운 게시물은 되살리지 않습니다.
5) 위반이 거듭되면 글쓰기를 제한합니다.
6) 누구나 게시물을 신고할 수 있습니다.
7) 회사는 신고를 확인한 뒤 조치합니다.
9.시행일
이 초안의 시행일은 정해지지 않았습니다.)";

// Sets both box heights and leaves the pass at 0 and the type text in its default place. A 148 box
// in a 175 row starts 13.5 below the row's top, while a 180 box starts at the top and hangs 5
// below the row.
Row boxedRow(double height, double typeBox, double otherBoxes, std::vector<Cell> cells) {
  return {.height = height, .typeBox = typeBox, .otherBoxes = otherBoxes, .cells = std::move(cells)};
}

// Its first row finishes the last entry of the first half.
Element moreSanctions() {
  const Cell day = left(kDay), week = left(kWeek), month = left(kMonth), ever = left(kForGood);
  // The first makes a blank text with its row and the real one in pass 2; the second only waits
  // for pass 2. Each call copies the cell, so `month` and `ever` stay unchanged for the other
  // rows.
  const Cell lateMonth = month.overBlankText().inPass(2), lateEver = ever.inPass(2);
  const PolicyGridTable table{.name = "Node_1", .position = {-233.141, 0}, .columns = kFiveOffences, .top = 25.04};
  // Pass 0 makes the ordinary rows, pass 1 the merged cell of the first row, pass 2 the two late
  // texts and pass 3 the whole last row. The heights add up to 1155, less six overlaps of 1, so
  // the table ends at -1173.96, just above the next text at -1180.76. A changed height means
  // moving everything below.
  return table.rows({
      {.height = 90, .cells = {kNoText, top("사칭으로 얻은 이득은 모두 회수합니다.").merged(176.29, 271.5).inPass(1)}},
      boxedRow(175, 180, 148, {top("운영 방해\n거짓 신고를 거듭한 경우입니다."), centre(kWarning), day, week, month, ever}),
      boxedRow(175, 180, 175, {top("사기\n남을 속여 이득을 얻은 경우입니다."), centre(kForGood), kDash, kDash, kDash, kDash}),
      boxedRow(325, 350, 148, {top("현금 거래\n계정이나 아이템을 사고판 경우입니다.\n(시도한 경우 포함)"), centre(kWeek), month, ever, kDash, kDash}),
      boxedRow(150, 156, 148, {left("음란 표현\n음란한 글입니다."), centre(kWarning), day, week, month, ever}),
      boxedRow(150, 153, 148, {top("괴롭힘\n남을 거듭 괴롭힌 경우입니다."), left(kWarning), day, week, lateMonth, lateEver}),
      {.height = 90, .pass = 3, .cells = {left("그 밖의 위반"), centre("사안에 따라 제한합니다.").merged(176.29, 271)}},
  });
}

PolicyGridTable fourOffences(std::string_view name, Vec2 position) { return {name, position, kFourOffences}; }

// The type box is 20 taller than the row and starts at its top, so a type text centred in it
// stands 10 below the row's middle.
Row tallRow(std::vector<Cell> cells) { return boxedRow(210, 230, 210, std::move(cells)); }

Element faultSanctions() {
  const Cell week = left(kWeek), month = left(kMonth), ever = left(kForGood);
  // The last word of the first table's type text is broken off and finished in the first row of
  // the second table, so the two strings must be edited together. That second row gives one cell,
  // yet all five columns are drawn, since the pictures follow the columns and not the cells.
  return group({
      fourOffences("Node_2", {-233.1392, -1441.9954}).rows({
          {.height = 120, .cells = {left("오류 악용\n오류로 큰 이득을 얻은 경"), centre(kWeek), centre(kMonth), centre(kForGood), kDash}},
      }),
      fourOffences("Node_3", {-233.14, -1629.9951}).rows({
          {.height = 50, .cells = {left("우입니다.")}},
          tallRow({top("오류 반복\n오류를 알고도 되풀이한 경우입니다.\n(이득은 회수)"), left(kDay), week, month, ever}),
          tallRow({top("오류 전파\n오류를 쓰는 방법을 퍼뜨린 경우입니다.\n(게시물은 삭제)"), left(kDay), week, month, ever}),
          tallRow({left("오류 은폐\n오류를 알고도 숨긴 경우입니다."), centre(kWarning), week, month, ever}),
          tallRow({top("이득 수령\n오류로 생긴 이득을 넘겨받은 경우입니다."), centre(kWarning), week, month, ever}),
      }),
  });
}

Element programSanctions() {
  // The first table names the violation and gives its sanctions; the first row of the second only
  // goes on with the description. The second ends at -3200 - 25 - 1046 = -4271, 13 above the next
  // text.
  return group({
      fourOffences("Node_4", {-233.1401, -3048.9751}).rows({
          {.height = 90, .cells = {left("불법 프로그램 제작"), centre(kForGood), kDash, kDash, kDash}},
      }),
      fourOffences("Node_5", {-233.14, -3200}).rows({
          {.height = 210, .typeBox = 220, .cells = {top("불법 프로그램을 만든 경우입니다.\n(고쳐 만든 경우도 포함합니다.)")}},
          tallRow({left("불법 프로그램 사용\n불법 프로그램을 쓴 경우입니다."), left(kWeek), left(kMonth), left(kForGood), kDash}),
          tallRow({left("불법 프로그램 배포\n불법 프로그램을 퍼뜨린 경우입니다."), left(kForGood), kDash, kDash, kDash}),
          tallRow({left("데이터 변조\n게임의 데이터를 바꾼 경우입니다."), centre(kForGood), kDash, kDash, kDash}),
          tallRow({top("불법 프로그램 동조\n사용자와 함께 이득을 본 경우\n(이득은 회수)"), centre(kWeek), left(kMonth), centre(kForGood), kDash}),
      }),
  });
}

Element hackingItems() {
  // With two columns the first row makes four pictures, so a count of 3 puts the type text before
  // the second header. The second table continues the items and has no type text.
  return group({
      PolicyGridTable{"Node_6", {-233.1388, -4852}, kWideTypeItems}.rows({
          {.height = 235, .typeTextAfter = 3, .cells = {left("해킹과 이용 정보 도용"), top(kHacking)}},
      }),
      PolicyGridTable{"Node_7", {-233.14, -5150}, kWideTypeItems}.rows({
          {.height = 930, .cells = {kNoText, top(kMoreHacking)}},
      }),
  });
}

Element hackingSanctions() {
  // `ever` is centred here, unlike in the other tables, and stays unmerged: merged() returns a
  // changed copy, so the second row can use it as an ordinary cell.
  const Cell week = left(kWeek), month = left(kMonth), ever = centre(kForGood);
  // The first row has four cells for five columns, so its last one covers the third and fourth
  // offences, from 339 to 449. It waits for pass 1 together with its neighbours' texts.
  return fourOffences("Node_5_0", {-233.14, -6190}).rows({
      {.height = 130, .cells = {centre("계정 도용"), week.inPass(1), month.inPass(1), ever.merged(339, 110).inPass(1)}},
      {.height = 60, .cells = {centre("해킹"), ever, kDash, kDash, kDash}},
      {.height = 60, .cells = {left("결제를 도용했습니다."), left(kForGood), kDash, kDash, kDash}},
  });
}

// The remaining sanctions and the closing sections.
const Layout closing("ui/loading/ShuoMingNode1", [] {
  // Each part has a fixed position, and nothing is moved to fit. The closing text's box ends at
  // -6472.65 - 2300 = -8772.65, which the scrolled sheet that holds this layout must have room
  // for.
  return node({
      moreSanctions(),
      policyText("Text_242", kOnFaults, 436, 250).at(-220.7238, -1180.7594),
      faultSanctions(),
      policyText("Text_242_0", kOnPrograms, 436, 480).at(-220.7192, -2549.1873),
      programSanctions(),
      policyText("Text_242_0_0", kOnHacking, 436, 600).at(-220.72, -4284),
      hackingItems(),
      policyText("Text_242_0_0_0", "5-4.1\u00A0이용 제한 기준과 단계", 436, 34).at(-220.72, -6120),
      hackingSanctions(),
      policyText("Text_242_0_0_0_0", kClosing, 436, 2300).at(-220.72, -6472.6499),
  });
});

}  // namespace
}  // namespace keel::ui
