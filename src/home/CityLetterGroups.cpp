/*
 * Groups cities by the first character of their uppercased pinyin. Cities are sorted by pinyin,
 * then each one joins the group whose letter matches or starts a new group. The letters and cities
 * are kept as parallel lists in sorted order.
 */
#include "home/CityLetterGroups.h"

#include <algorithm>
#include <cctype>

#include "model/CityInfo.h"
#include "platform/foundation/Utf16.h"

namespace quorvi {

CityLetterGroups CityLetterGroups::build(const std::vector<std::shared_ptr<CityInfo>>& cities) {
    std::vector<std::shared_ptr<CityInfo>> sorted;
    for (const auto& city : cities) {
        if (!city) continue;
        if (city->cityPinyin) {
            // Uppercases in place, so the caller's CityInfo objects keep the change.
            for (char& c : *city->cityPinyin) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        sorted.push_back(city);
    }
    // Missing pinyin sorts as empty, so those cities come first; the sort is stable, so equal keys
    // keep their input order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->cityPinyin.value_or("") < b->cityPinyin.value_or("");
    });

    CityLetterGroups groups;
    for (const auto& city : sorted) {
        auto characters = platform::Utf16::characters(city->cityPinyin.value_or(""));
        const std::string letter = characters.empty() ? "" : characters.front();
        auto group = std::find_if(groups.letters.begin(), groups.letters.end(),
                                  [&](const auto& existing) { return existing.front() == letter; });
        if (group == groups.letters.end()) {
            groups.letters.push_back({letter});
            groups.cities.push_back({city});
        } else {
            // Each group's letter list gets one entry per city: Baoding and Beijing give letters
            // B, B and share one group.
            group->push_back(letter);
            groups.cities[static_cast<size_t>(group - groups.letters.begin())].push_back(city);
        }
    }
    return groups;
}

}  // namespace quorvi
