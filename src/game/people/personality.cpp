/*
 * Holds the fixed lines each personality speaks and looks them up by exact name with a linear
 * search over the four entries.
 */
#include "game/people/personality.h"

namespace veltrano {

// Each entry follows the field order of Personality: name, accepted, turned down, broken up. The
// gentle type must stay first, because personality_texts falls back to index 0.
const std::array<Personality, 4> PERSONALITIES{{
    {PERSONALITY_GENTLE,
     "你轻轻说出了心意，对方脸颊微红，温柔地点头答应。“我…… 我也喜欢你很久了。”",
     "对方轻轻摇了摇头，语气带着歉意。“你很好，只是我还没有准备好…… 我们再慢慢来，好吗？”",
     "对方低下头，声音轻轻发颤：“…… 我会记住和你在一起的时光。祝你以后一切都好。”"},
    {PERSONALITY_COOL,
     "你认真告白后，对方别过脸，耳尖却悄悄泛红。“…… 真是拿你没办法。仅此一次，下不为例。”",
     "对方皱了皱眉，语气平静却带着拒绝。“现在的关系就很好，我暂时不想更进一步。”",
     "对方沉默片刻，侧过脸不愿看你，语气故作冷淡：“…… 随便你。反正我本来也没多在意。”"},
    {PERSONALITY_SUNNY,
     "你话音刚落，对方立刻笑着抱住你，元气满满。“太好了！我等你这句话好久啦！”",
     "对方笑容微微凝固，有些不好意思地挠挠头。“抱歉呀…… 我一直把你当作最好的朋友。”",
     "对方笑容僵在脸上，努力装作不在意：“好吧…… 虽然有点难过，但我尊重你的选择！”"},
    {PERSONALITY_MATURE,
     "你认真表达心意后，对方沉稳地看着你，轻轻点头。“我很认真地考虑过了，我愿意和你一起走下去。”",
     "对方沉默片刻，语气诚恳而坚定。“谢谢你的喜欢，但我认为我们现阶段并不合适。”",
     "对方平静地看着你，语气理性却带着一丝遗憾：“我明白了。感谢这段时间的陪伴，祝你未来顺利。”"},
}};

bool is_personality(std::string_view name) {
  for (const Personality& p : PERSONALITIES)
    if (p.name == name) return true;
  return false;
}

// Returns a reference into the constant table, so it stays valid and an unknown or empty name
// still yields usable texts.
const Personality& personality_texts(std::string_view name) {
  for (const Personality& p : PERSONALITIES)
    if (p.name == name) return p;
  return PERSONALITIES[0];
}

}  // namespace veltrano
