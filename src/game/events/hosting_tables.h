#pragma once
// The tables of a hosted campus event: its stages, the eight types and the
// skill each tests and rewards, the three scales, the grade bands and the
// upper ends of the reward draws by grade and scale.
#include <array>
#include <string>
#include <string_view>

namespace veltrano {

enum class HostingStage { NONE = 0, PLANNING, APPROVAL, PREPARATION, PROMOTION, WAITING, FINISHED };

inline constexpr std::array<std::string_view, 7> HOSTING_STAGE_NAMES{"未开始", "写策划案", "提交审批", "物资筹备",
                                                                       "活动宣传", "等待举办", "筹备完成"};

struct HostingType {
  std::string_view name, skill, skill_name;
};
inline constexpr std::array<HostingType, 8> HOSTING_TYPES{{
    {"公益义卖", "pinde", "品德"},
    {"剧场演出", "biaoyan", "表演"},
    {"歌唱比赛", "yinyue", "音乐"},
    {"美术展览", "sheji", "设计"},
    {"诗歌大会", "xiezuo", "写作"},
    {"计算机比赛", "jisuanji", "计算机"},
    {"体育运动", "yundong", "运动"},
    {"英语演讲", "waiyu", "外语"},
}};

struct HostingScale {
  std::string_view name;
  int req_attr;     // the skill that earns the full skill score
  int full_budget;  // the budget that earns the full budget score
};
inline constexpr std::array<HostingScale, 3> HOSTING_SCALES{{
    {"学院", 100, 500},
    {"学校", 150, 1000},
    {"社会", 250, 1500},
}};

inline constexpr int HOSTING_MIN_BUDGET = 300;
inline constexpr int HOSTING_MAX_BUDGET = 1500;
inline constexpr int HOSTING_BUDGET_STEP = 100;
inline constexpr int HOSTING_MIN_HEADCOUNT = 1;
inline constexpr int HOSTING_MAX_HEADCOUNT = 5;

// The type's row, or null for a name outside the table.
inline const HostingType* hosting_type(std::string_view name) {
  for (const HostingType& type : HOSTING_TYPES)
    if (type.name == name) return &type;
  return nullptr;
}

// The scale's row; any other name counts as the smallest scale.
inline const HostingScale& hosting_scale(std::string_view name) {
  for (const HostingScale& scale : HOSTING_SCALES)
    if (scale.name == name) return scale;
  return HOSTING_SCALES[0];
}

// One grade: its lowest total, its comment, and the upper ends of the money,
// skill and reputation draws for each scale, smallest first.
struct HostingGrade {
  const char* rank;
  double min_total;
  const char* comment;
  std::array<int, 3> money, skill, reputation;
};
inline constexpr std::array<HostingGrade, 5> HOSTING_GRADES{{
    {"S", 90, "非常圆满", {2200, 3000, 3000}, {24, 30, 30}, {800, 950, 1000}},
    {"A", 80, "很成功", {1800, 2600, 3000}, {20, 26, 30}, {600, 800, 950}},
    {"B", 70, "差强人意", {1400, 2200, 2800}, {16, 22, 28}, {400, 600, 800}},
    {"C", 60, "不尽人意", {800, 1400, 2000}, {12, 18, 24}, {250, 400, 600}},
    {"D", 0, "糟糕透顶", {400, 700, 1000}, {8, 12, 16}, {120, 200, 300}},
}};
// The low ends of the reward draws.
inline constexpr int HOSTING_MIN_MONEY = 200, HOSTING_MIN_SKILL = 5, HOSTING_MIN_REPUTATION = 50;

struct HostingScore {
  double budget_score = 0, attr_score = 0, npc_score = 0, total = 0;
  const HostingGrade* grade = &HOSTING_GRADES.back();
};

// A student asked to take part, as the roster knows them.
struct HostingInvitee {
  std::string name;
  double affection = 0;
};

}  // namespace veltrano
