#include <map>

#include "ui/shapes.h"
#include "ui/worldMap/cloud_banks.h"

namespace keel::ui {
namespace {

// The name of every cloud by its tag. A copy is named after its original, with an underscore and the number of earlier
// copies. As a rule a bank's first cloud is a copy of the first of the bank before, and the others are copies of it; in the
// banks of the first five ports each is a copy of the cloud made just before it.
std::map<int, std::string> chainOfNames() {
  const std::map<int, int> copyOf{{773, 772}, {774, 772}, {775, 773}, {1451, 1425}, {1481, 1454}, {1484, 1483}};
  const std::map<int, int> namesakeOf{{808, 775}, {1503, 1484}, {1553, 1552}, {1584, 1553}, {2072, 2056}};
  std::map<int, std::string> names{{771, "worldMap_cloud_1"}, {1425, "worldMap_cloud_1_0_1_0_"}};

  std::map<std::string, int> copies;
  int lastFirst = 0;
  int last = 0;
  for (const CloudBank& bank : cloudBanks()) {
    const int first = bank.centreTag + 1;
    for (int tag = first; tag < first + std::ssize(bank.clouds); last = tag++) {
      if (namesakeOf.contains(tag)) names[tag] = names.at(namesakeOf.at(tag));
      if (names.contains(tag)) continue;
      const int head = tag == first ? lastFirst : first;
      const int usual = bank.port <= 5 ? last : head;
      const std::string& original = names.at(copyOf.contains(tag) ? copyOf.at(tag) : usual);
      names[tag] = numbered(original + "_", copies[original]++);
    }
    lastFirst = first;
  }
  return names;
}

Element cloudSprite(const CloudBank::Cloud& cloud, int tag) {
  static const std::map<int, std::string> names = chainOfNames();
  const Element picture = cloud.frame == CloudBank::Frame::Large
                              ? sprite(names.at(tag), "#worldMap_cloud2.png").size(1160, 578)
                              : sprite(names.at(tag), "#worldMap_cloud.png").size(786, 368);
  return picture.tag(tag).at(cloud.position).scale(cloud.scale.x, cloud.scale.y).skew(cloud.skew.x, cloud.skew.y);
}

// The cover of an unopened port. The centre only marks the port's place: the clouds are its siblings.
Element cover(const CloudBank& bank) {
  int tag = bank.centreTag;
  return node({
      container(numbered("center", bank.port)).tag(bank.centreTag),
      each(bank.clouds, [&tag](const CloudBank::Cloud& cloud) { return cloudSprite(cloud, ++tag); }),
  });
}

std::string coverPath(const CloudBank& bank) { return numbered("ui/worldMap/NodeCloud", bank.port); }

const Family covers(cloudBanks(), coverPath, cover);

}  // namespace
}  // namespace keel::ui
