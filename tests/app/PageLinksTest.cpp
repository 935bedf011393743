/*
 * Checks PageLinks::linksOf, which reads an HTML string and returns its anchors that have an href,
 * in order. Addresses have their entities decoded, and link text has its tags removed and its
 * whitespace folded to one space. Upper-case, single-quoted and unquoted attributes all count,
 * while anchors without an href and other tags starting with "a" are skipped.
 */
#include <gtest/gtest.h>

#include "app/PageLinks.h"

using namespace quorvi;

namespace {

TEST(PageLinksTest, ReadsTheLinksOfAPageAsAPersonSeesThem) {
    const std::string html =
        "<html><body><p>1排 <A HREF=\"http://film.quorvi.test/moviewap/?play_id=9&amp;seats=1-1\">1排1座</A>"
        " <span>1排2座已售</span> <a class=\"x\" href='rel.html'><b>下一 \n  页</b></a>"
        " <a name=\"top\">no link</a> <abbr>not a link</abbr> <a href=http://seatbridge.quorvi.app/close>返回</a>"
        "</p></body></html>";
    const auto links = PageLinks::linksOf(html);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].address, "http://film.quorvi.test/moviewap/?play_id=9&seats=1-1");
    EXPECT_EQ(links[0].text, "1排1座");
    EXPECT_EQ(links[1].address, "rel.html");
    EXPECT_EQ(links[1].text, "下一 页");
    EXPECT_EQ(links[2].address, "http://seatbridge.quorvi.app/close");
    EXPECT_EQ(links[2].text, "返回");
    // An anchor left unclosed still yields a link.
    EXPECT_TRUE(PageLinks::linksOf("<a href=\"x\">unclosed").size() == 1);
    EXPECT_TRUE(PageLinks::linksOf("").empty());
}

}  // namespace
