/*
 * Holds the data that job offers are generated from and derives ids and company words from it. Ids
 * come from hashing the position, with clashes between templates resolved once, on the first
 * request, in a map that is then kept. The position text and the row order therefore both feed
 * into the ids, and changing either can alter the id a job receives.
 */
#include "game/career/job_templates.h"

#include <map>
#include <set>

namespace veltrano {

// Each row gives position, ending, three requirements, base salary and the resume score that wins
// the job outright. The salary is the base before variation and doubling.
const std::array<JobTemplate, 18> JOB_TEMPLATES{{
    {"销售助理", "房产中介", {{{"qingshang", 200}, {"yongqi", 180}, {"guanli", 150}}}, 120, 140},
    {"营销助理", "记者", {{{"xiezuo", 200}, {"yongqi", 180}, {"qingshang", 160}}}, 130, 140},
    {"网络主播", "知名主播", {{{"meili", 220}, {"biaoyan", 200}, {"qingshang", 180}}}, 150, 180},
    {"基金经理", "基金经理", {{{"zhishang", 250}, {"guanli", 220}, {"qingshang", 200}}}, 200, 220},
    {"自媒体运营", "摄影师", {{{"shenmei", 200}, {"sheji", 180}, {"jisuanji", 150}}}, 140, 140},
    {"广告运营", "产品经理", {{{"qingshang", 220}, {"guanli", 200}, {"sheji", 180}}}, 160, 180},
    {"平面设计师", "室内设计", {{{"shenmei", 220}, {"sheji", 200}, {"jisuanji", 160}}}, 150, 140},
    {"音乐编曲师", "作曲家", {{{"yinyue", 250}, {"ganshou", 200}, {"shenmei", 180}}}, 180, 180},
    {"活动策划", "创意总监", {{{"sheji", 250}, {"shenmei", 220}, {"guanli", 200}}}, 190, 220},
    {"游戏策划", "游戏制作人", {{{"jisuanji", 220}, {"sheji", 200}, {"yinyue", 180}}}, 170, 180},
    {"游戏美术", "UI设计师", {{{"shenmei", 200}, {"sheji", 180}, {"jisuanji", 150}}}, 160, 140},
    {"游戏测试", "游戏策划", {{{"zhishang", 200}, {"xiezuo", 180}, {"sheji", 150}}}, 140, 140},
    {"游戏前端", "软件工程师", {{{"jisuanji", 250}, {"zhishang", 200}, {"sheji", 150}}}, 180, 220},
    {"游戏运营", "UP主", {{{"jisuanji", 200}, {"xiezuo", 180}, {"sheji", 160}}}, 150, 140},
    {"漫画助理", "服装设计师", {{{"sheji", 250}, {"shenmei", 220}, {"ganshou", 180}}}, 140, 140},
    {"网店模特", "网店模特", {{{"meili", 200}, {"shenmei", 150}, {"yundong", 100}}}, 130, 100},
    {"网页架构", "全栈程序员", {{{"jisuanji", 280}, {"zhishang", 250}, {"sheji", 180}}}, 190, 220},
    {"家教老师", "大学教授", {{{"zhishang", 250}, {"xiezuo", 220}, {"guanli", 180}}}, 120, 100},
}};

const std::array<std::string_view, 34> COMPANY_PREFIXES{
    "创来", "诺万", "双阳", "微联", "理嘉", "凯冠", "雾迟", "万多", "辰达", "顺昌", "致远", "月启",
    "百盈", "天城", "世季", "盛易", "华成", "优谦", "凯佳", "嘉隆", "盟佳", "森悦", "梦双", "冉光",
    "芮合", "绮梦", "青川", "磊达", "华都", "维悦", "昊然", "中辉", "信和", "腾风",
};

std::string_view company_middle(std::string_view prefix) {
  if (prefix == "创来") return "科技";
  if (prefix == "诺万") return "网络";
  if (prefix == "双阳") return "文化";
  return "";
}

std::uint32_t fnv1a_32(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  // The unsigned type keeps bytes of 128 and above, common in UTF-8 text, from being sign-extended
  // and spoiling the hash.
  for (unsigned char byte : text) {
    hash ^= byte;
    // Overflow is intended: unsigned arithmetic wraps modulo 2^32, as the hash requires.
    hash *= 16777619u;
  }
  return hash;
}

namespace {

constexpr std::uint32_t ID_RANGE = 10000;

const std::map<std::string_view, std::uint32_t>& template_ids() {
  static const auto ids = [] {
    std::map<std::string_view, std::uint32_t> out;
    std::set<std::uint32_t> taken;
    for (const JobTemplate& t : JOB_TEMPLATES) {
      // A taken id moves to the next number, wrapping from 9999 to 0. With 18 templates in 10000
      // slots a free one is always found.
      std::uint32_t id = fnv1a_32(t.position) % ID_RANGE;
      while (taken.count(id)) id = (id + 1) % ID_RANGE;
      taken.insert(id);
      out.emplace(t.position, id);
    }
    return out;
  }();
  return ids;
}

}  // namespace

std::string job_id(std::string_view position) {
  const auto& ids = template_ids();
  auto it = ids.find(position);
  // A position outside the templates uses its plain hash, without probing.
  const std::uint32_t number = it != ids.end() ? it->second : fnv1a_32(position) % ID_RANGE;
  return "job_" + std::to_string(number);
}

}  // namespace veltrano
