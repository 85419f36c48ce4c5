/*
 * Checks that a job id comes from a 32-bit FNV-1a hash of the position text and stays distinct
 * across the job table, and that few company prefixes carry a middle word.
 */
#include "game/career/job_templates.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace veltrano {
namespace {

TEST(JobTemplatesTest, Fnv1aMatchesItsReferenceValues) {
  EXPECT_EQ(fnv1a_32(""), 0x811c9dc5u);
  EXPECT_EQ(fnv1a_32("a"), 0xe40c292cu);
  EXPECT_EQ(fnv1a_32("foobar"), 0xbf9cf968u);
}

TEST(JobTemplatesTest, EighteenPositionsGetEighteenStableIds) {
  std::set<std::string> ids;
  // The hash is reduced modulo 10000 without zero padding, so an id can have one to four digits.
  const std::regex shape("job_[0-9]{1,4}");
  for (const JobTemplate& t : JOB_TEMPLATES) {
    const std::string id = job_id(t.position);
    EXPECT_TRUE(std::regex_match(id, shape)) << id;
    EXPECT_EQ(id, job_id(std::string(t.position)));  // same text, same id
    // The set drops duplicates, so the size check below fails as soon as two positions share an
    // id.
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), JOB_TEMPLATES.size());
  // Without a collision the id is the plain hash of the position.
  EXPECT_EQ(job_id("家教老师"), "job_" + std::to_string(fnv1a_32("家教老师") % 10000));
}

TEST(JobTemplatesTest, OnlyThreePrefixesHaveAMiddleWord) {
  int with_middle = 0;
  for (std::string_view prefix : COMPANY_PREFIXES) with_middle += !company_middle(prefix).empty();
  EXPECT_EQ(with_middle, 3);
  EXPECT_EQ(company_middle("双阳"), "文化");
}

}  // namespace
}  // namespace veltrano
