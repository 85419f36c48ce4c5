#pragma once
// A simple member of the campus organisations, for the simulator: it joins
// the student union as soon as its reputation allows, works there up to
// three times a week while fresh (and the term's three late in a term) and
// takes every promotion it can; joins the club whose skill
// it is good enough in, practises when it has action points to spare and
// enters the club competition when the opponents look weaker; enters the
// school-wide activity of week 4; and hosts one campus event a year in its
// best field, holding it at the activity centre once it is prepared. An
// organiser works the union's three every week unless worn out, and hosts
// one event after another, to climb to the top. It plays through the
// location grid and the popups, as a player does.
#include <string>

#include "game/autoplay/play_style.h"

namespace veltrano {

class Game;
class LocationGrid;

namespace engine {
class PopupModel;
}

class OrganisationsAutoplay {
 public:
  // Money kept back from fees and budgets.
  static constexpr long long RESERVE = 300;
  // Action points left for classes before the club's practice or competition.
  static constexpr long long SPARE_ENERGY = 4;
  // Beyond the term's three, the union is worked only while this fresh.
  static constexpr long long FIT_TIRED = 50, FIT_MOOD = 60;
  // From this week of a term the term's three works are done whatever the mood.
  static constexpr int CATCH_UP_WEEK = 6;
  // An organiser works on until this tired.
  static constexpr long long ORGANISER_TIRED = 70;

  struct Tally {
    int union_works = 0;
    int promotions = 0;
    int practices = 0;
    int competitions = 0;
    int school_activities = 0;
    int events_hosted = 0;
  };

  explicit OrganisationsAutoplay(Game& game, PlayStyle style = PlayStyle::AllRounder) : game_(game), style_(style) {}

  // Plays on the open main screen; nothing without one.
  void play_week();
  void play_week(LocationGrid& grid);
  const Tally& tally() const { return tally_; }

 private:
  void student_union(LocationGrid& grid);
  void club(LocationGrid& grid);
  void club_competition(LocationGrid& grid);
  void school_activity(LocationGrid& grid);
  void hosting(LocationGrid& grid);
  void plan_event(LocationGrid& grid);
  // Whether an event was started in the current year of study.
  bool hosted_this_year() const;
  int week_in_term() const;
  // The skill the student is best in among `keys`.
  std::string best_skill(std::initializer_list<const char*> keys) const;
  void close_all();

  Game& game_;
  PlayStyle style_;
  Tally tally_;
  int last_hosting_year_ = 0;
};

}  // namespace veltrano
