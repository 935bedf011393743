#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;
class ServiceDatabase;

// Reviews of merchants and products with their photos: a photo is uploaded first and kept under
// its customer until a review names it; the lists show the reviews of a merchant, of a product or
// of one customer, newest first. Uploaded photos are served as JPEG pictures.
class ReviewService {
  public:
    static constexpr std::string_view kPhotoPathPrefix = "/reviewphotos/";
    // A photo no review has named this long after its upload never will be: the review screens
    // send their review right after its photos.
    static constexpr long long kUnattachedPhotoSeconds = 3600;

    static void addActions(ActionTable& table);

    // One page of reviews: of "productid" when it is above 0, else of "partnerid", else the ones
    // "customerid" wrote.
    static platform::Json getCommentList(const ServiceCall& call);
    // Keeps the JPEG of "files" (Base64) for "customerid"; answers "photoid" and "photourl".
    static platform::Json uploadCommentFile(const ServiceCall& call);
    // A review of a merchant or a product; "commentphotolist" names photos the customer uploaded
    // and no review holds yet.
    static platform::Json addComment(const ServiceCall& call);

    // The id of the uploaded photo a request path such as "/reviewphotos/7.jpg" names.
    static std::optional<long long> photoIdOf(std::string_view path);
    // The JPEG bytes of an uploaded photo, decoded from what the data file keeps.
    static std::optional<std::vector<std::uint8_t>> photo(ServiceDatabase& database, long long photoId);
    static std::string photoAddress(long long photoId);
    // Removes the uploaded photos that no review named within kUnattachedPhotoSeconds of their
    // upload, `now` in seconds since 1970; their ids.
    static std::vector<long long> sweepPhotos(ServiceDatabase& database, long long now);
};

}  // namespace quorvi
