// Checks of the catalogue's basic files: attributes, configuration, names,
// portrait parts, talents, families, questions and universities.
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "content_check/check_context.h"
#include "content_check/tables.h"

namespace veltrano::content::detail {

namespace {

// Reads one setting for checks of other files and falls back to dflt at whatever level the value
// is missing. It reports nothing, because check_game_config does that for the same file.
long long config_value(const Context& ctx, std::string_view key, long long dflt) {
  const Json* d = ctx.doc("game_config.json");
  if (!d) return dflt;
  const Json* rec = member(*d, key);
  if (!rec) return dflt;
  const Json* v = member(*rec, "value");
  if (!v) return dflt;
  if (auto w = whole(*v)) return *w;
  // A real number is cut toward zero, so 50.9 counts as 50. Text and other kinds fall through to
  // the default.
  if (v->is_number()) return static_cast<long long>(v->get<double>());
  return dflt;
}

}  // namespace

// Checks the records that are present, then the limits that rules of the game depend on, then
// names the attributes that have no record. The later steps look records up again, so they also
// work for records the first loop skipped.
void check_attributes(Context& ctx) {
  FileCheck f(ctx, "attributes.json");
  const Json* d = f.top_object("an object of attribute key -> {display_name, min_value, max_value}");
  if (!d) return;
  for (const auto& [key, rec] : d->items()) {
    if (!is_any_key(key)) {
      f.error(key, "", "unknown attribute key; keys are the 16 attributes (" + attribute_key_list() +
                           ") and the resources money, energy, health, feeling, reputation, tired");
      continue;
    }
    if (!f.require_object(rec, key, "", "record must be an object with display_name, min_value and max_value")) continue;
    // The name the code uses for this key, which display_name is compared with.
    const std::string fixed(attr_name_of_key(key));
    const Json* name = member(rec, "display_name");
    if (!name || !text(*name)) {
      f.error(key, "display_name", "needs a non-empty text display name (the label of every change line), e.g. " + in_quotes(fixed));
    } else if (name->get<std::string>() != fixed) {
      f.warning(key, "display_name",
                in_quotes(name->get<std::string>()) + " differs from the fixed name " + in_quotes(fixed) +
                    " that courses, talents and endings use; players would see two names for one attribute");
    }
    // Both bounds are optional here. They are compared only when both are numbers, so a bad type
    // gives one message and not two; equal bounds are accepted.
    const Json* lo = member(rec, "min_value");
    const Json* hi = member(rec, "max_value");
    if (lo && !lo->is_number()) f.error(key, "min_value", "must be a number, found " + kind(*lo));
    if (hi && !hi->is_number()) f.error(key, "max_value", "must be a number, found " + kind(*hi));
    if (lo && hi && lo->is_number() && hi->is_number() && lo->get<double>() > hi->get<double>())
      f.error(key, "min_value", "min_value " + lo->dump() + " is above max_value " + hi->dump() + "; every value would be clamped oddly");
  }
  // Gives a bound only when it is a number. A missing record, a missing field and a wrong type all
  // give null, so the callers below handle one case.
  auto bound = [&](std::string_view key, std::string_view field) -> const Json* {
    const Json* rec = member(*d, key);
    const Json* v = rec ? member(*rec, field) : nullptr;
    return v && v->is_number() ? v : nullptr;
  };
  // No record and a record without max_value are separate cases with opposite results: the first
  // leaves money without limits, the second caps it at 999.
  if (!member(*d, "money")) {
    f.error("money", "",
            "no money record: money is then not limited at all (no cap, no floor) and change lines call it \"money\"; "
            "add one with display_name 金钱, min_value -999999 and max_value 99999999");
  } else {
    const Json* hi = bound("money", "max_value");
    if (!hi)
      f.error("money", "max_value", "missing: with a record and no max_value money is capped at 999; use at least 999999 (e.g. 99999999)");
    else if (hi->get<double>() < 999999)
      f.error("money", "max_value", hi->dump() + " caps money too low for internships, scholarships and hosting; use at least 999999");
    // Money is counted in whole units, so falling below -5000 means reaching -5001. A min_value of
    // -5001 therefore passes, while -5000 is warned about. A missing bound counts as 0.
    const Json* lo = bound("money", "min_value");
    if (!lo || lo->get<double>() > -5001)
      f.warning("money", "min_value",
                std::string(lo ? lo->dump() : "missing (0)") +
                    " keeps money above -5001, so the debt dropout (money below -5000) can never happen; use e.g. -999999");
  }
  // Looks only at a bound that is given: 7 passes and 6 is an error, while a missing max_value is
  // not reported here.
  if (const Json* hi = bound("energy", "max_value"); hi && hi->get<double>() < 7)
    f.error("energy", "max_value", hi->dump() + " is below the weekly refill of 7 action points; use 7");
  if (const Json* lo = bound("feeling", "min_value"); lo && lo->get<double>() > 0)
    f.warning("feeling", "min_value", lo->dump() + " keeps mood above 0, so the depression leave can never happen; use 0");
  // Run over both attribute tables, so the resources are covered as well as the 16 attributes.
  auto warn_unrecorded = [&](const AttrName& a) {
    if (!member(*d, a.key))
      f.warning(std::string(a.key), "", "no record: change lines show the bare key and the built-in bounds apply; add {\"display_name\": " +
                                            in_quotes(a.name) + "}");
  };
  for (const auto& a : ALL_ATTRS) warn_unrecorded(a);
  for (const auto& a : OTHER_ATTRS) warn_unrecorded(a);
}

// Gathers the usable whole values first, then compares them with each other and with the limits of
// the game.
void check_game_config(Context& ctx) {
  FileCheck f(ctx, "game_config.json");
  const Json* d = f.top_object("an object of key -> {\"value\": ...}");
  if (!d) return;
  static const std::vector<std::string_view> known = {
      "player_attr_min", "player_attr_max", "start_money", "start_energy", "start_health", "start_feeling",
      "start_tired", "start_reputation", "jingyingdian", "foodpay", "npc_attr_min", "npc_attr_max",
      "max_attributes", "exam_initial_score", "exam_score_per_question", "max_week"};
  // For these keys a missing value is an error. For the other known keys it is a warning, since
  // they have a default to fall back on.
  static const std::vector<std::string_view> required = {"jingyingdian", "start_money", "foodpay"};
  // Holds only known keys with a whole value. The tests after the loop ask count first, so a
  // setting already reported as missing or malformed is not reported again.
  std::map<std::string, long long> values;
  for (const auto& [key, rec] : d->items()) {
    if (!contains(known, key)) {
      f.warning(key, "", "not a configuration key the game reads");
      continue;
    }
    const Json* v = member(rec, "value");
    if (!v) {
      const std::string msg = "must be an object {\"value\": ...}; without it the key counts as missing";
      if (contains(required, key))
        f.error(key, "value", msg);
      else
        f.warning(key, "value", msg);
      continue;
    }
    if (auto w = whole(*v))
      values[key] = *w;
    else
      f.error(key, "value", "must be a whole number, found " + kind(*v));
  }
  // A key that is absent altogether is not visited by the loop above, so it is reported here; one
  // that is present without a value has had its error there.
  for (auto key : required)
    if (!member(*d, key))
      f.error(std::string(key), "", "required and has no default; add {\"value\": ...} (e.g. jingyingdian 0, start_money 1000, foodpay 800)");
  // Compares the two ends only when both are usable, and files the error under the lower one. For
  // example, a minimum of 60 with a maximum of 50 is an error, while 50 with 50 passes.
  auto pair_check = [&](const char* lo, const char* hi) {
    if (values.count(lo) && values.count(hi) && values[lo] > values[hi])
      f.error(lo, "value", std::string(lo) + " " + std::to_string(values[lo]) + " is above " + hi + " " + std::to_string(values[hi]));
  };
  pair_check("player_attr_min", "player_attr_max");
  pair_check("npc_attr_min", "npc_attr_max");
  if (values.count("exam_score_per_question") && values["exam_score_per_question"] <= 0)
    f.warning("exam_score_per_question", "value", "right answers add nothing, so every exam gives the same university");
  if (values.count("start_energy") && values["start_energy"] > 7)
    f.warning("start_energy", "value", std::to_string(values["start_energy"]) + " is above the weekly maximum of 7 action points; use 7");
  if (values.count("jingyingdian") && values["jingyingdian"] < 0)
    f.warning("jingyingdian", "value", "a new player would start in debt of elite points");
  // Any whole value other than 64 is warned about, smaller as well as larger.
  if (values.count("max_week") && values["max_week"] != 64)
    f.warning("max_week", "value", "the calendar has 64 weeks (8 terms of 8); another limit only changes the fallback week advance");
}

// Checks both lists and adds up what can be drawn from them. The number of surnames times the
// number of given names for a sex tells how likely students with the same name are.
void check_names(Context& ctx) {
  FileCheck f(ctx, "names.json");
  const Json* d = f.top_object("an object {\"surnames\": [...], \"given_names\": [...]}");
  if (!d) return;
  // A missing frequency counts as 50. A bad one is reported and counts as 0, so the record is then
  // treated as one that cannot be drawn.
  auto weight_of = [&](const Json& rec, const std::string& label) -> long long {
    const Json* fr = member(rec, "frequency");
    if (!fr) return 50;
    auto w = whole(*fr);
    if (!w || *w < 0) {
      f.error(label, "frequency", "must be a whole number of at least 0, found " + fr->dump());
      return 0;
    }
    return *w;
  };
  // The sum of the weights tells whether any surname can be drawn at all; the count of records
  // with a positive weight is used for the combinations at the end.
  long long surname_weight = 0;
  std::size_t surname_count = 0;
  const Json* sur = member(*d, "surnames");
  if (!sur || !sur->is_array()) {
    f.error("surnames", "", "must be a list of {\"surname\", \"frequency\"}; without surnames every name is 李伟");
  } else {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < sur->size(); ++i) {
      const Json& rec = (*sur)[i];
      const std::string label = "surnames" + element_label(i, rec, "surname");
      const Json* s = member(rec, "surname");
      if (!s || !text(*s)) {
        f.error(label, "surname", "needs a non-empty text surname");
        continue;
      }
      if (!seen.insert(s->get<std::string>()).second) f.warning(label, "surname", "listed twice; merge the weights into one record");
      long long w = weight_of(rec, label);
      surname_weight += w;
      if (w > 0) ++surname_count;
    }
    if (surname_weight <= 0) f.error("surnames", "frequency", "no surname has a positive weight, so none can be drawn");
  }
  // Reached even when the surnames are missing, so the problems of both lists show up in one run.
  const Json* given = member(*d, "given_names");
  if (!given || !given->is_array()) {
    f.error("given_names", "", "must be a list of {\"character\", \"gender\", \"frequency\"}; without given names every name is 李伟");
    return;
  }
  std::map<std::string, std::size_t> eligible;  // sex -> given names with a positive weight
  std::set<std::string> seen;
  for (std::size_t i = 0; i < given->size(); ++i) {
    const Json& rec = (*given)[i];
    const std::string label = "given_names" + element_label(i, rec, "character");
    const Json* c = member(rec, "character");
    if (!c || !text(*c)) {
      f.error(label, "character", "needs a non-empty text given name (one character, or a complete given name of two or more)");
      continue;
    }
    // A record without a gender serves both sexes. One with an unknown gender is reported and left
    // out of the counts.
    std::string gender = "both";
    if (const Json* g = member(rec, "gender")) {
      if (!g->is_string() || (g->get<std::string>() != "male" && g->get<std::string>() != "female" && g->get<std::string>() != "both")) {
        f.error(label, "gender", "must be \"male\", \"female\" or \"both\", found " + g->dump());
        continue;
      }
      gender = g->get<std::string>();
    }
    if (!seen.insert(c->get<std::string>()).second) f.warning(label, "character", "listed twice; merge the records");
    if (weight_of(rec, label) <= 0) continue;
    // Each test excludes the opposite sex, so "both" passes the two of them and is counted for
    // male and for female.
    if (gender != "female") ++eligible["male"];
    if (gender != "male") ++eligible["female"];
  }
  for (const char* sex : {"male", "female"}) {
    // The lookup creates a count of 0 for a sex that no record served, which is the case reported
    // next.
    std::size_t n = eligible[sex];
    // With 20 usable surnames, 30 given names make 600 combinations and pass, while 29 make 580
    // and are warned about. When no surname is usable the product is not judged, since that has
    // been reported above.
    if (n == 0) {
      f.error("given_names", "gender", std::string("no given name with a positive weight can be drawn for ") + sex +
                                           "; add names of that sex or \"both\"");
    } else if (surname_count > 0 && surname_count * n < 600) {
      f.warning("given_names", "", std::string("only ") + std::to_string(surname_count * n) + " surname and given-name combinations for " + sex +
                                       " students; with about 35 names a run, under 600 makes same-name students common");
    }
  }
}

// Works in two passes. The first checks the entries and gathers the accepted paths by sex and
// part; the second compares those with the folders on disk, in both directions.
void check_lihui(Context& ctx) {
  FileCheck f(ctx, "lihui.json");
  // Takes the plain document instead of top_list, because an object of entries is accepted here as
  // well as a list.
  const Json* d = f.doc();
  if (!d) return;
  if (!d->is_array() && !d->is_object()) {
    f.error("", "", "top level must be a list of portrait entries, found " + kind(*d));
    return;
  }
  static const std::vector<std::string_view> parts = {"cloth", "eyebrush", "eyes", "hair", "mouth", "nose"};
  std::map<std::string, std::set<std::string>> listed;  // "male|hair" -> paths
  std::set<std::string> index_keys, paths;
  std::size_t i = 0;
  for (const auto& [key, rec] : d->items()) {
    // List entries are named by position, such as "#1", and object entries by their own key. The
    // counter i goes up before any continue, so the numbers stay right after a bad entry.
    const std::string label = d->is_array() ? element_label(i, rec, "") : key;
    ++i;
    if (!f.require_object(rec, label, "", "entry must be an object {gender, part, index, path}")) continue;
    const Json* g = member(rec, "gender");
    const Json* p = member(rec, "part");
    const Json* path = member(rec, "path");
    // Lets all the bad fields of an entry be reported together. The code after the test of ok
    // reads through g, p and path without checking them again, so it must not run when one of them
    // failed.
    bool ok = true;
    if (!g || !g->is_string() || (g->get<std::string>() != "male" && g->get<std::string>() != "female")) {
      f.error(label, "gender", "must be \"male\" or \"female\"");
      ok = false;
    }
    if (!p || !p->is_string() || !contains(parts, p->get<std::string>())) {
      f.error(label, "part", "must be one of cloth, eyebrush, eyes, hair, mouth, nose");
      ok = false;
    }
    if (!path || !text(*path)) {
      f.error(label, "path", "needs the picture path; an entry without one is dropped");
      ok = false;
    }
    const Json* idx = member(rec, "index");
    if (idx && !is_whole(*idx)) {
      f.error(label, "index", "must be a whole number (the order within its part), found " + kind(*idx));
      ok = false;
    }
    if (!ok) continue;
    const std::string gender = g->get<std::string>(), part = p->get<std::string>(), where = path->get<std::string>();
    // For example, male and hair give "b_hair", which has to be the folder as well as the start of
    // the file name.
    const std::string prefix = std::string(gender == "male" ? "b_" : "g_") + part;
    // rfind with position 0 looks only at the start of the path, so LIHUI/ further inside does not
    // count.
    if (!is_safe_resource_path(where) || where.rfind("LIHUI/", 0) != 0) {
      f.error(label, "path", in_quotes(where) + " must be a relative path under LIHUI/ with no \"..\"; the game treats it as a missing picture");
      continue;
    }
    // Static, so the expression is built once. "LIHUI/b_hair/b_hair (3).png" gives b_hair twice
    // and the number 3; comparing both names with the prefix catches a picture filed under another
    // sex or part.
    static const std::regex form(R"(LIHUI/([bg]_[a-z]+)/([bg]_[a-z]+) \((\d+)\)\.png)");
    std::smatch m;
    if (!std::regex_match(where, m, form) || m[1] != prefix || m[2] != prefix) {
      f.error(label, "path", in_quotes(where) + " does not have the form LIHUI/" + prefix + "/" + prefix +
                                 " (n).png of its sex and part; where pictures are scanned it is dropped");
      continue;
    }
    const long long n = std::stoll(m[3]);
    // An entry without an index counts as 0 and is not compared with its file name. Two such
    // entries for male hair both give the key "male|hair|0", so the second is reported.
    const long long index = idx ? *whole(*idx) : 0;
    if (idx && index != n)
      f.warning(label, "index", "index " + std::to_string(index) + " differs from the number " + std::to_string(n) +
                                    " in the file name; the data order and the scanned order would disagree");
    if (!index_keys.insert(gender + "|" + part + "|" + std::to_string(index)).second)
      f.error(label, "index", "a second " + gender + " " + part + " entry with index " + std::to_string(index));
    if (!paths.insert(where).second) f.error(label, "path", in_quotes(where) + " is listed twice");
    // Recorded even if the picture is not on disk, because the folder pass below compares what is
    // listed with what exists.
    listed[gender + "|" + part].insert(where);
    // A folder that is missing altogether is reported once, below.
    std::error_code ec;
    if (!ctx.asset_exists(where) && std::filesystem::is_directory(ctx.assets() / "LIHUI" / prefix, ec))
      f.warning(label, "path", "picture " + in_quotes(where) + " is missing under the assets directory");
  }
  // Goes through all twelve pairs of sex and part, so a pair without a single accepted entry is
  // noticed. The lookup in listed creates an empty set for it.
  for (const char* gender : {"male", "female"}) {
    for (auto part : parts) {
      const std::string key = std::string(gender) + "|" + std::string(part);
      if (listed[key].empty())
        f.error(std::string(gender) + " " + std::string(part), "", "no entry: that portrait part would stay blank");
      // Pictures in the folder that the list leaves out appear only where the
      // directory can be scanned.
      const std::string folder = std::string(gender == std::string("male") ? "b_" : "g_") + std::string(part);
      std::error_code ec;
      const auto dir = ctx.assets() / "LIHUI" / folder;
      // Without a folder there is nothing to scan. If nothing was listed either, the error above
      // has already covered the pair.
      if (!std::filesystem::is_directory(dir, ec)) {
        if (!listed[key].empty())
          f.warning(std::string(gender) + " " + std::string(part), "path",
                    "folder LIHUI/" + folder + "/ is missing, so none of its " + std::to_string(listed[key].size()) + " listed pictures exist");
        continue;
      }
      // If the folder cannot be opened, the error_code form gives an empty range instead of
      // throwing.
      for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.rfind(folder, 0) != 0 || name.size() < 4) continue;
        std::string ext = name.substr(name.size() - 4);
        // Lower case makes "b_hair (2).PNG" count as a picture too. The unsigned char parameter is
        // needed because tolower is undefined for negative values, which bytes of non-ASCII names
        // can have.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext != ".png") continue;
        const std::string rel = "LIHUI/" + folder + "/" + name;
        if (!listed[key].count(rel))
          f.warning(std::string(gender) + " " + std::string(part), "path",
                    "picture " + in_quotes(rel) + " is not listed; builds that cannot list directories will not offer it");
      }
    }
  }
}

// A missing file and an empty object both pass without a message.
void check_unread_files(Context& ctx) {
  for (const char* name : {"events.json", "outfits.json"}) {
    FileCheck f(ctx, name);
    const Json* d = f.doc();
    if (!d) continue;
    if (!d->is_object())
      f.error("", "", "top level must be an object (ship {}), found " + kind(*d));
    else if (!d->empty())
      f.warning("", "", "no rule of the game reads this file; its entries have no effect");
  }
}

// Checks the talents one by one while counting them by rarity, then tests whether each rarity has
// enough of them.
void check_talents(Context& ctx) {
  FileCheck f(ctx, "talents.json");
  const Json* d = f.top_object("an object of talent name -> record");
  if (!d) return;
  // Ends here because the three tiers would otherwise all be reported as too small, although the
  // built-in talents are used.
  if (d->empty()) {
    f.warning("", "", "no talents: the game falls back to its two built-in talents");
    return;
  }
  int tiers[3] = {0, 0, 0};  // top, middle, common
  std::set<std::string> ids;
  for (const auto& [name, rec] : d->items()) {
    if (!f.require_object(rec, name, "", "record must be an object")) continue;
    const Json* cost = member(rec, "cost");
    const Json* type = member(rec, "type");
    if (!cost || !is_whole(*cost)) {
      f.error(name, "cost", "needs a whole cost (its rarity: 7 and up top, 5-6 middle, below 5 common); reported as 天赋数据不完整");
    } else {
      long long c = *whole(*cost);
      // A cost of 7 goes to the top tier, 5 and 6 to the middle, 4 and less to the common one. The
      // talent is counted even if its type or attribute is wrong, so the tier test reflects costs
      // alone.
      ++tiers[c >= 7 ? 0 : c >= 5 ? 1 : 2];
    }
    if (!type || !type->is_string()) {
      f.error(name, "type", "needs a text type; \"加属性\" raises one attribute");
    } else if (type->get<std::string>() != "加属性") {
      f.warning(name, "type", in_quotes(type->get<std::string>()) + " has no effect; only \"加属性\" does something");
    } else {
      const Json* attr = member(rec, "attribute");
      // Anything that is not text becomes an empty name and is reported as missing. A resource
      // name gets a message of its own, as talents raise attributes only.
      const std::string a = attr && attr->is_string() ? attr->get<std::string>() : "";
      if (!is_attribute_name(a))
        f.error(name, "attribute", (a.empty() ? std::string("missing") : in_quotes(a) + (is_resource_name(a) ? " is a resource" : " is not an attribute")) +
                                       "; use one of " + attribute_name_list());
      const Json* v = member(rec, "value");
      if (!v || !is_whole(*v)) f.error(name, "value", "needs the whole amount the talent adds");
    }
    if (const Json* desc = member(rec, "desc"); desc && !desc->is_string()) f.warning(name, "desc", "must be text");
    // The id is optional, and only text ids are compared for duplicates.
    if (const Json* id = member(rec, "id")) {
      if (!id->is_string())
        f.warning(name, "id", "should be text such as \"talent_001\"");
      else if (!ids.insert(id->get<std::string>()).second)
        f.warning(name, "id", in_quotes(id->get<std::string>()) + " is used by another talent");
    }
  }
  static const char* tier_names[3] = {"top (cost 7 and up)", "middle (cost 5-6)", "common (cost below 5)"};
  for (int t = 0; t < 3; ++t)
    if (tiers[t] < 3)
      f.error("", "cost", std::string("the ") + tier_names[t] + " tier holds " + std::to_string(tiers[t]) +
                              " talents; at least 3 keep the three dealt talents distinct");
}

// Compares the three families the game offers with their records, and checks that the caps in the
// file match those a loaded save would work out from the money.
void check_families(Context& ctx) {
  FileCheck f(ctx, "families.json");
  const Json* d = f.top_object("an object of family name -> record");
  if (!d) return;
  static const std::vector<std::string_view> fixed = {"贫困家庭", "一般家庭", "小资家庭"};
  // Looks for the fixed names in the file; the loop below goes the other way and warns of names
  // that are not offered.
  for (auto name : fixed)
    if (!member(*d, name)) f.error(std::string(name), "", "missing: the family screen would show 100, 100 and 0 for it");
  for (const auto& [name, rec] : d->items()) {
    if (!contains(fixed, name)) {
      f.warning(name, "", "ignored: only 贫困家庭, 一般家庭 and 小资家庭 are offered");
      continue;
    }
    if (!f.require_object(rec, name, "", "record must be an object")) continue;
    const Json* cost = member(rec, "cost");
    const Json* money = member(rec, "money");
    // The branches exclude each other, so a cost gets one message at most. Values from 0 to 5
    // pass.
    if (!cost || !is_whole(*cost)) {
      f.error(name, "cost", "needs a whole elite-point cost; reported as 家庭数据不完整");
    } else if (*whole(*cost) < 0) {
      f.error(name, "cost", "a negative cost would give elite points");
    } else if (*whole(*cost) > 5) {
      f.warning(name, "cost", std::to_string(*whole(*cost)) + " elite points is more than most players hold");
    }
    // Caps are written as a difference from 100. An allowance of 1000 expects -10, a cap of 90;
    // 1500 expects 10, a cap of 110; any other amount expects 0.
    long long caps_expected = 0;
    if (!money || !is_whole(*money)) {
      f.error(name, "money", "needs the whole monthly allowance; reported as 家庭数据不完整");
    } else {
      long long m = *whole(*money);
      if (m < 1000) f.warning(name, "money", std::to_string(m) + " is below the dearest diet (1000), which would give a negative allowance");
      caps_expected = m == 1000 ? -10 : m == 1500 ? 10 : 0;
    }
    for (const char* cap : {"health_limit", "mood_limit"}) {
      const Json* v = member(rec, cap);
      if (v && !is_whole(*v)) {
        f.error(name, cap, "must be a whole number, found " + kind(*v));
        continue;
      }
      // A missing cap means 0. With an allowance of 1500 and no health_limit, 0 is compared with
      // 10 and the warning says that 100 would become 110 after loading.
      long long value = v ? *whole(*v) : 0;
      if (money && is_whole(*money) && value != caps_expected)
        f.warning(name, cap, "a loaded save rebuilds the caps from money (1000 -> 90, 1500 -> 110, other -> 100), so a cap of " +
                                 std::to_string(100 + value) + " would become " + std::to_string(100 + caps_expected) + " after loading");
    }
  }
}

// Checks the number of questions first, then the text, options, answer and id of each one. Most
// problems do not end the checks of a question, so one run shows them together.
void check_questions(Context& ctx) {
  FileCheck f(ctx, "questions.json");
  const Json* d = f.top_list("a list of questions");
  if (!d) return;
  // Fewer than 10 questions is an error and 10 to 49 a warning; at most one of the two is given.
  if (d->size() < 10)
    f.error("", "", "only " + std::to_string(d->size()) + " questions; the entrance exam draws 10");
  else if (d->size() < 50)
    f.warning("", "", "only " + std::to_string(d->size()) + " questions; a run draws 50 (exam and four quizzes), so questions repeat");
  std::set<long long> ids;
  std::set<std::string> texts;
  for (std::size_t i = 0; i < d->size(); ++i) {
    const Json& rec = (*d)[i];
    const std::string label = element_label(i, rec, "id");
    if (!f.require_object(rec, label, "", "question must be an object {question, options, answer}")) continue;
    const Json* q = member(rec, "question");
    if (!q || !text(*q))
      f.error(label, "question", "needs the question text");
    else if (!texts.insert(q->get<std::string>()).second)
      f.warning(label, "question", "the same question is asked by another record");
    const Json* opts = member(rec, "options");
    if (!opts || !opts->is_array()) {
      f.error(label, "options", "needs a list of exactly 4 options");
    } else {
      // A wrong number of options is reported, but the options that exist are still checked one by
      // one.
      if (opts->size() != 4) f.error(label, "options", "has " + std::to_string(opts->size()) + " options; the exam has buttons a-d for exactly 4");
      std::set<std::string> shown;
      for (std::size_t k = 0; k < opts->size(); ++k) {
        const Json& o = (*opts)[k];
        const std::string field = "options[" + std::to_string(k) + "]";
        // Filled for numbers and also for text that reads as a number, so 12000 and "12000" are
        // both tested against the date range below.
        std::optional<double> number;
        std::string display;
        if (o.is_string()) {
          display = o.get<std::string>();
          number = numeric_text(display);
        } else if (o.is_number()) {
          number = o.get<double>();
          display = o.dump();
        } else if (o.is_null()) {
          // Leaves before the comparison, so two nulls are not reported as equal options.
          f.warning(label, field, "null is shown as an empty button");
          continue;
        } else {
          f.error(label, field, "must be text or a number, found " + kind(o));
          continue;
        }
        // Both ends are included: 10000 and 100000 are warned about, 9999 is not.
        if (number && *number >= 10000 && *number <= 100000)
          f.warning(label, field, in_quotes(display) + " lies in 10000..100000 and is shown as a spreadsheet date; add a unit (\"12000人\")");
        // Compares what is shown and not the type, so the text "12" and the number 12 count as the
        // same option.
        if (!shown.insert(display).second) f.warning(label, field, in_quotes(display) + " appears twice among the options");
      }
    }
    const Json* ans = member(rec, "answer");
    // The range 0..3 is tested first. The second test then catches an index that is in range but
    // too large for a short list, such as 3 with three options.
    if (!ans || !is_whole(*ans) || *whole(*ans) < 0 || *whole(*ans) > 3)
      f.error(label, "answer", "needs the whole index 0..3 of the right option" + (ans ? ", found " + ans->dump() : std::string()));
    else if (opts && opts->is_array() && static_cast<std::size_t>(*whole(*ans)) >= opts->size())
      f.error(label, "answer", "points past the last option");
    if (const Json* id = member(rec, "id")) {
      if (!is_whole(*id))
        f.warning(label, "id", "should be a whole number");
      else if (!ids.insert(*whole(*id)).second)
        f.error(label, "id", "id " + id->dump() + " is used by another question");
    }
    if (const Json* cat = member(rec, "category"); cat && !cat->is_string()) f.warning(label, "category", "must be text");
  }
}

// Works out the threshold of each category from its rows, checks that the thresholds fall from
// better to worse, then tries the scores a player can get and compares the categories reached with
// those that have universities.
void check_universities(Context& ctx) {
  FileCheck f(ctx, "universities.json");
  const Json* d = f.top_list("a list of {category, name, min_score}");
  if (!d) return;
  std::map<std::string, long long> threshold;
  std::map<std::string, int> names_per_category;
  std::set<std::string> names;
  for (std::size_t i = 0; i < d->size(); ++i) {
    const Json& rec = (*d)[i];
    const std::string label = element_label(i, rec, "name");
    if (!f.require_object(rec, label, "", "row must be an object")) continue;
    const Json* c = member(rec, "category");
    const Json* n = member(rec, "name");
    const Json* s = member(rec, "min_score");
    // Collects all the faults of a row before skipping it. A row left out here affects neither the
    // threshold nor the number of names.
    bool ok = true;
    if (!c || !c->is_string() || !is_category(c->get<std::string>())) {
      f.error(label, "category", "must be one of 双一流, 普通一本, 二本, 三本, 专科; a row without it is skipped");
      ok = false;
    }
    if (!n || !text(*n)) {
      f.error(label, "name", "needs the university name; a row without it is skipped");
      ok = false;
    }
    if (!s || !is_whole(*s)) {
      f.error(label, "min_score", "needs a whole minimum score; a row without it is skipped");
      ok = false;
    }
    if (!ok) continue;
    const std::string cat = c->get<std::string>();
    if (!names.insert(n->get<std::string>()).second) f.warning(label, "name", "the same university is listed twice");
    ++names_per_category[cat];
    long long score = *whole(*s);
    // The threshold is the lowest score in the category: rows with 620 and 600 give 600.
    if (!threshold.count(cat) || score < threshold[cat]) threshold[cat] = score;
  }
  const auto& cats = categories();
  long long previous = 0;
  bool have_previous = false;
  // Stops before the last category, which needs no threshold because it takes the scores that
  // reach none of the others.
  for (std::size_t k = 0; k + 1 < cats.size(); ++k) {
    const std::string cat(cats[k]);
    // Leaves previous as it was, so the next category is compared with the nearest better one that
    // has a threshold.
    if (!threshold.count(cat)) {
      f.error(cat, "min_score", "no row of this category, so it has no threshold and no score leads to it");
      continue;
    }
    // Equal thresholds are an error too: the better category is tried first, so it would take
    // every score of the worse one.
    if (have_previous && threshold[cat] >= previous)
      f.error(cat, "min_score", "threshold " + std::to_string(threshold[cat]) + " must be below the threshold " + std::to_string(previous) +
                                    " of the better category before it");
    previous = threshold[cat];
    have_previous = true;
  }
  // With the defaults the scores run from 200 to 200 + 10 * 50 = 700 in steps of 50. These two
  // settings come from another file, so a change there can bring up messages here.
  const long long base = config_value(ctx, "exam_initial_score", 200);
  const long long step = config_value(ctx, "exam_score_per_question", 50);
  const long long top = base + 10 * step;
  std::vector<long long> scores;
  for (int right = 0; right <= 10; ++right) scores.push_back(base + right * step);
  scores.push_back(750);  // skipping the exam
  std::map<std::string, std::vector<long long>> reached;
  // Tries the categories from best to worst and takes the first whose threshold is met. With
  // thresholds of 600 and 500, a score of 600 goes to the first, 550 to the second and 450 further
  // down.
  for (long long score : scores) {
    std::string got = "专科";
    for (std::size_t k = 0; k + 1 < cats.size(); ++k) {
      const std::string cat(cats[k]);
      if (threshold.count(cat) && score >= threshold[cat]) {
        got = cat;
        break;
      }
    }
    // Keeps the scores in the order they were tried, so front() below names the first one that led
    // to the category.
    reached[got].push_back(score);
  }
  // Covers the last category as well. A category that is reached but has no university is an
  // error, since nothing could be drawn; one with universities that is not reached is a warning.
  // The lookup gives 0 for a category without rows.
  for (auto cat_view : cats) {
    const std::string cat(cat_view);
    if (reached.count(cat) && !names_per_category[cat])
      f.error(cat, "name", "exam score " + std::to_string(reached[cat].front()) + " leads to this category, but it has no university");
    if (!reached.count(cat) && names_per_category[cat])
      f.warning(cat, "min_score", "no exam score between " + std::to_string(base) + " and " + std::to_string(top) +
                                      " (nor a skip, 750) leads to this category; its universities are never drawn");
  }
  // With the default settings the best exam score is 700, so a threshold of 700 passes and 701 is
  // warned about.
  if (threshold.count("双一流") && threshold["双一流"] > top)
    f.warning("双一流", "min_score", "threshold " + std::to_string(threshold["双一流"]) + " is above the best exam score " + std::to_string(top) +
                                         "; only skipping the exam reaches it");
}

}  // namespace veltrano::content::detail
