/*
 * Builds the constant table of events that RandomEventManager reads. Small helpers assemble the
 * nested records, so that each event has the same fields and exactly two options, and build_table
 * fills in the events in the order in which they are later grouped by action. The table is made on
 * first use and then shared by reference. Its numbers take their meaning from the manager: checks
 * are minimum values, and negative money also decides whether an option can be afforded.
 */
#include "game/events/random_event_table.h"

namespace veltrano {

namespace {

// A positive amount on a key that is_attr_key accepts is only a marker, so 2 and 18 there give the
// same 10 to 20 points to share. Amounts for money, energy, feeling, health and tired are added as
// written.
Value outcome(const char* text, Value effects) { return Value{{"text", text}, {"effects", std::move(effects)}}; }

// The success record comes before the failure record; both have the same shape, so swapping them
// would compile and reverse the option.
Value option(const char* label, Value check, Value success, Value failure) {
  return Value{{"text", label}, {"check", std::move(check)}, {"success", std::move(success)}, {"failure", std::move(failure)}};
}

// An option without a check always succeeds: both outcomes are the same.
Value sure_option(const char* label, const char* text, Value effects) {
  // The result is copied into both places and must not be moved into the first. Code that reads
  // `failure`, such as the money requirement, then finds a full record.
  Value result = outcome(text, std::move(effects));
  return option(label, Value::object(), result, result);
}

// The chance of 0.1 and the once-only rule are fixed here for the whole table; an event that
// differs needs a further parameter. No cost_energy is set, so the manager's default of 1 applies.
Value event(const char* action, const char* title, Value trigger_check, const char* description, Value a, Value b) {
  return Value{{"trigger_action", action},       {"probability", 0.1},
               {"once_only", true},              {"title", title},
               {"trigger_check", std::move(trigger_check)}, {"description", description},
               {"options", Value::array({std::move(a), std::move(b)})}};
}

// The table's size: a growing table copies every event it already holds.
constexpr std::size_t EVENT_COUNT = 18;

Value build_table() {
  Value t = Value::object();
  // The reservation affects only speed: an event beyond EVENT_COUNT still goes in, but the table
  // has to grow for it.
  t.get_ref<Value::object_t&>().reserve(EVENT_COUNT);
  // The key is the id written to the save record, so renaming it lets a run that already had this
  // event meet it again. The trigger needs a tired value of at least 80, not at most.
  t["class_sleep"] = event(
      "上课", "打瞌睡", {{"tired", 80}}, "老师讲的课非常枯燥，听着听着打起了瞌睡。",
      option("洗把脸", {{"tizhi", 150}},
             outcome("你跟老师说要出去洗把脸精神一下，老师对你的行为及其赞赏。", {{"feeling", 5}}),
             outcome("你跟老师说要出去洗把脸，老师觉得你在找借口逃课。", {{"feeling", -5}})),
      option("站起来听", {{"tizhi", 120}}, outcome("你选择了站着听讲，精神百倍。", {{"zhishang", 2}, {"tizhi", 2}}),
             outcome("你选择了站着听讲，但是老师讲课对你来说好像催眠一样，你还是进入了梦乡。", {{"feeling", -10}})));
  // The trigger asks for less than the first option does: at zhishang 150 the event can appear,
  // but answering fails, as that needs 180.
  t["class_serious"] = event(
      "上课", "认真听讲", {{"zhishang", 120}}, "老师抛出一道难题，教室里鸦雀无声，你却好像想到了答案。",
      option("举手回答", {{"zhishang", 180}},
             outcome("你条理清晰地讲完了思路，老师带头鼓起了掌。", {{"zhishang", 5}, {"feeling", 5}}),
             outcome("你站起来说到一半卡了壳，只好红着脸坐下。", {{"feeling", -2}})),
      sure_option("低头", "你默默低下头，把答案写在了笔记本的角落里。", {{"feeling", 1}}));
  t["internship_appreciated"] = event(
      "实习", "受人赏识", {{"qingshang", 150}}, "部门经理注意到你做事利落，想让你周末加班跟进一个重要项目。",
      sure_option("开心答应", "你爽快地答应了，周末忙得脚不沾地，加班费倒是很可观。", {{"money", 200}, {"feeling", 10}}),
      option("委婉拒绝", {{"qingshang", 200}},
             outcome("你得体地说明了周末的安排，经理反而更欣赏你，把一份体面又轻松的差事交给了你。",
                     {{"money", 500}, {"guanli", 5}}),
             outcome("你支支吾吾地推辞，经理的脸色明显冷了下来。", {{"feeling", -5}})));
  // The empty trigger check lets any player meet this event. A first option taken with tizhi below
  // 1000 costs 10 health.
  t["internship_break_plate"] = event(
      "实习", "打碎盘子", Value::object(), "你端着一摞盘子穿过人群，脚下一滑，盘子碎了一地，客人吓了一跳。",
      option("打扫卫生", {{"tizhi", 1000}}, outcome("你三下五除二把碎片收拾干净，利落得像练过。", {{"tired", 1}}),
             outcome("你蹲下去捡碎片，一不小心划破了手指。", {{"health", -10}})),
      option("安抚客人", {{"qingshang", 150}},
             outcome("你连声道歉又送上一份小点心，客人笑着说没关系，临走还夸了你。", {{"money", 100}, {"qingshang", 2}}),
             outcome("你越解释客人越不耐烦，最后店长出面才平息下来。", {{"feeling", -5}})));
  t["actor_praised"] = event(
      "当群演", "被人夸奖", {{"biaoyan", 100}}, "收工时，副导演拍拍你的肩膀，说你刚才那个眼神很有戏。",
      sure_option("表示感谢", "你笑着道了谢，一整天的疲惫都轻了不少。", {{"feeling", 5}, {"qingshang", 2}}),
      option("虚心求教", {{"biaoyan", 1000}}, outcome("副导演见你悟性高，拉着你讲了半小时镜头感，你受益匪浅。", {{"biaoyan", 5}}),
             outcome("你追问了几个问题，副导演打着哈哈就去忙别的了。", {{"feeling", -5}})));
  // The second option's failure still raises feeling by 1; a failed check only selects the other
  // record and need not bring a loss.
  t["actor_insight"] = event(
      "当群演", "感悟", Value::object(), "你在片场演了一整天路人，收工时望着拆到一半的布景，忽然有些感慨。",
      option("人生如戏", {{"shenmei", 1000}}, outcome("你看着灯光一盏盏熄灭，觉得每个人都在演好自己的角色，心里豁然开朗。", {{"feeling", 5}}),
             outcome("你想了半天也没想明白，只觉得盒饭有点凉。", {{"feeling", -5}})),
      option("戏如人生", {{"zhishang", 150}}, outcome("你琢磨着剧本里的起承转合，对生活多了几分理解。", {{"tizhi", 2}, {"zhishang", 2}}),
             outcome("你想了半天也没想明白，倒是把明天的台词背熟了。", {{"feeling", 1}})));
  // The possible loss of 50 makes the first option need 50 money. With 30 the event can still
  // appear, because the second option is free.
  t["web_message"] = event(
      "上网", "收到消息", {{"zhishang", 80}}, "你收到一条陌生消息：点击下载，免费领取期末复习资料大全！",
      option("下载", {{"zhishang", 200}},
             outcome("你先查清了来源才下载，资料还真挺有用，转给同学还收到了几个红包。", {{"money", 10}, {"zhishang", 1}}),
             outcome("压缩包里全是广告，电脑还中了毒，修电脑花了一笔冤枉钱。", {{"money", -50}, {"zhishang", 1}})),
      sure_option("不下载", "你果断删掉了消息，顺手提醒室友别上当。", {{"zhishang", 1}}));
  t["web_ad"] = event(
      "上网", "进错网页", {{"zhishang", 80}}, "你点错了一个链接，屏幕上跳出一整页闪个不停的广告。",
      option("翻阅广告", {{"zhishang", 100}}, outcome("你饶有兴致地研究了一番广告套路，下次可骗不到你了。", {{"zhishang", 2}}),
             outcome("你越看越上头，差点填了银行卡号，回过神来出了一身冷汗。", {{"feeling", -2}})),
      sure_option("立刻退出", "你眼疾手快地关掉了网页，什么也没发生。", {{"zhishang", 1}}));
  t["walk_littering"] = event(
      "散步", "遇到有人做不文明行为", {{"pinde", 50}}, "公园长椅旁，有人随手把饮料瓶扔进了草丛。",
      option("强硬制止", {{"yongqi", 120}},
             outcome("你上前把道理讲得明明白白，那人红着脸把瓶子扔进了垃圾桶，路人纷纷点赞。", {{"pinde", 5}, {"yongqi", 2}}),
             outcome("你刚开口就被对方瞪了回来，只好讪讪走开，越想越憋屈。", {{"feeling", -5}})),
      sure_option("捡起", "你默默把瓶子捡起来扔进垃圾桶，心里很踏实。", {{"pinde", 2}}));
  // Both options can cost 50, so a player with less never gets this event, even one whose tizhi of
  // 200 would pass the first option for free.
  t["walk_bbq"] = event(
      "散步", "遇到烧烤摊", {{"tizhi", 50}}, "公园门口飘来一阵烤串的香味，摊主热情地冲你招手。",
      option("直直走过", {{"tizhi", 200}}, outcome("你目不斜视地走了过去，意志和腿脚都得到了锻炼。", {{"tizhi", 2}}),
             outcome("你走出十步又折了回来，吃得满嘴流油，肚子却开始咕咕叫。",
                     {{"money", -50}, {"health", -2}, {"feeling", 3}})),
      sure_option("买买买", "你一口气点了二十串，吃得心满意足，就是半夜闹了肚子。",
                  {{"feeling", 10}, {"health", -5}, {"money", -50}}));
  // The first option needs 1000 money although its success costs nothing, since the failure's
  // price counts as well.
  t["beauty_card"] = event(
      "美容", "要你办卡", {{"meili", 120}}, "美容顾问拉着你的手，说今天办年卡打五折，名额只剩最后一个。",
      option("心动", {{"zhishang", 200}}, outcome("你仔细算了算账，只办了一次体验，效果不错还没多花钱。", {{"meili", 2}, {"feeling", 2}}),
             outcome("你一冲动办了张年卡，刷完才发现这个月要吃土了。", {{"money", -1000}, {"feeling", -5}, {"meili", 5}})),
      sure_option("拒绝", "你笑着摆摆手说下次再说，顾问的笑容僵了一秒。", {{"zhishang", 1}}));
  // The options need 600 and 100. With 300 the event can appear with only the second one
  // affordable; below 100 it is no candidate.
  t["beauty_package"] = event(
      "美容", "选择套餐", {{"meili", 120}}, "前台递来价目表：豪华套餐六百，经济套餐一百，一分钱一分货。",
      option("豪华套餐", {{"zhishang", 180}},
             outcome("你挑了最适合自己肤质的项目，做完整个人焕然一新，这钱花得值。",
                     {{"meili", 18}, {"feeling", 5}, {"money", -600}}),
             outcome("你被推销了一堆用不上的项目，效果一般，钱包倒是瘪了。", {{"meili", 8}, {"feeling", -5}, {"money", -600}})),
      sure_option("经济套餐", "经济套餐也很实在，你满意地照了照镜子。", {{"meili", 12}, {"money", -100}, {"feeling", 2}}));
  t["amusement_kid"] = event(
      "游玩", "小孩子", {{"qingshang", 80}}, "排队的时候，前面的小朋友一直回头冲你做鬼脸。",
      sure_option("逗ta玩", "你也回了个鬼脸，两个人笑成一团，队伍都不觉得长了。", {{"feeling", 5}}),
      sure_option("笑", "你冲小朋友笑了笑，他害羞地躲到了妈妈身后。", {{"feeling", 2}}));
  // The two checks split the players: at yongqi 150 the first option, which needs 180, fails,
  // while the second, which needs 140, succeeds.
  t["amusement_choice"] = event(
      "游玩", "选择项目", {{"yongqi", 100}}, "游乐园最刺激的两个项目就在眼前：鬼屋和蹦极，可时间只够玩一个。",
      option("鬼屋", {{"yongqi", 180}}, outcome("你一路淡定地走出鬼屋，还顺手安慰了吓哭的同伴。", {{"yongqi", 5}}),
             outcome("你在鬼屋里叫得比谁都响，出来时腿还在发软。", {{"feeling", -10}})),
      option("蹦极", {{"yongqi", 140}}, outcome("你张开双臂一跃而下，风在耳边呼啸，爽得大喊出声。", {{"feeling", 20}, {"yongqi", 5}}),
             outcome("你在跳台上站了十分钟，最后还是被工作人员劝了下来。", {{"feeling", -5}})));
  t["work_study_classmate"] = event(
      "兼职", "遇到同学", {{"qingshang", 80}}, "你在艺术馆门口检票，迎面走来几个同班同学。",
      sure_option("淡定招呼", "你自然地点头打了个招呼，同学们还夸你工作认真。", {{"feeling", 5}}),
      option("热情招呼", {{"qingshang", 120}},
             outcome("你热情地给他们当起了讲解，还请大家喝了饮料，关系一下子拉近了。",
                     {{"feeling", 10}, {"money", -20}, {"qingshang", 2}}),
             outcome("你请大家喝了饮料，可话题总是接不上，气氛有点尴尬。", {{"feeling", 2}, {"money", -20}, {"qingshang", 1}})));
  // The failure's energy loss comes on top of the 1 paid to raise the event. A player who had
  // exactly 1 is already at 0 and stays there.
  t["work_study_busy"] = event(
      "兼职", "工作繁忙", {{"guanli", 50}}, "特展开幕在即，馆里人手不够，主管问你能不能多扛一点活。",
      option("熬夜加班", {{"tizhi", 180}},
             outcome("你熬了个通宵把展签全部贴好，主管当场给你加了班费。", {{"money", 50}, {"guanli", 1}, {"tired", 2}}),
             outcome("熬到后半夜你头晕眼花，第二天整个人都垮了。",
                     {{"health", -5}, {"energy", -1}, {"guanli", 1}, {"tired", 3}})),
      option("汇报进度", {{"qingshang", 120}}, outcome("你把进度和难处讲得清清楚楚，主管马上调来了帮手。", {{"guanli", 2}, {"feeling", 5}}),
             outcome("你汇报得颠三倒四，主管听得直皱眉。", {{"feeling", -5}})));
  t["shop_sales"] = event(
      "购物", "被推销", {{"meili", 50}}, "你刚走进商场，导购就围了上来，非要给你推荐一款最适合你的新品。",
      sure_option("生气", "你板着脸说不需要，导购悻悻走开，你的好心情也没了一半。", {{"feeling", -5}}),
      option("不耐烦", {{"pinde", 100}}, outcome("你礼貌地说想先随便看看，导购识趣地退开了。", {{"feeling", 2}}),
             outcome("你不耐烦地挥挥手，导购的白眼让你一路都不自在。", {{"feeling", -5}})));
  // Buying costs 2000 whether or not the check passes, so the first option needs that much. The
  // money entry of 0 in the second option is skipped when effects are applied and adds nothing to
  // the change line.
  t["shop_budget"] = event(
      "购物", "超出预算", {{"shenmei", 80}}, "你遇到了一个十分喜欢的首饰，但价格超出了你的预算。",
      option("咬牙买下", {{"shenmei", 120}},
             outcome("你买下了。", {{"money", -2000}, {"feeling", 20}, {"shenmei", 3}, {"meili", 2}}),
             outcome("你咬咬牙买了下来，但很快开始焦虑，接下来的一段时间都过得紧巴巴的。",
                     {{"money", -2000}, {"health", -10}, {"feeling", -5}, {"shenmei", 1}})),
      option("放弃", {{"zhishang", 120}},
             outcome("你放弃了买下，努力攒钱，当你攒够钱后发现你已经不喜欢了。", {{"zhishang", 2}, {"money", 0}}),
             outcome("你很不舍得。", {{"feeling", -5}, {"zhishang", 1}})));
  return t;
}

}  // namespace

// The local static is built on the first call, once even if threads race for it, and keeps its
// address until the program ends. The manager's stored pointers depend on that.
const Value& random_events_config() {
  static const Value table = build_table();
  return table;
}

}  // namespace veltrano
