#include "data/captain/hero_skills.h"

namespace keel::data {
namespace {

const Listed listed{&Config_HeroSkill};

}  // namespace
}  // namespace keel::data
