// The screens of this folder that other subsystems open, registered for their routes.

#include "reviews/CommentViewController.h"
#include "reviews/CreatCommentViewController.h"
#include "reviews/ImgShowViewController.h"
#include "reviews/MyCommentViewController.h"
#include "reviews/PreCommentViewController.h"
#include "shell/routes/CommentRoute.h"
#include "shell/routes/CreatCommentRoute.h"
#include "shell/routes/ImgShowRoute.h"
#include "shell/routes/MyCommentRoute.h"
#include "shell/routes/PreCommentRoute.h"

namespace quorvi {

namespace {

// Each registration pairs a factory, which builds the screen from the route's data, with isScreen
// for that screen's type. These objects are namespace-scope constants, so they are constructed
// during static initialisation.
const Route<CommentRoute>::Registration commentRoute{
    [](const CommentRoute& d) -> Route<CommentRoute>::Screen {
        auto s = std::make_shared<CommentViewController>();
        s->productId = d.productId;
        s->partnerId = d.partnerId;
        s->partnerName = d.partnerName;
        s->notAddComment = d.notAddComment;
        s->fromType = d.fromType;
        return s;
    },
    isScreen<CommentViewController>};

// Besides the ids and categories, the opener's delegate and detail info are handed to the new
// screen.
const Route<CreatCommentRoute>::Registration creatCommentRoute{
    [](const CreatCommentRoute& d) -> Route<CreatCommentRoute>::Screen {
        auto s = std::make_shared<CreatCommentViewController>();
        s->productId = d.productId;
        s->partnerId = d.partnerId;
        s->category = d.category;
        s->subCategory = d.subCategory;
        s->usedTime = d.usedTime;
        s->mDelegate = d.delegate;
        s->detailInfo = d.detailInfo;
        return s;
    },
    isScreen<CreatCommentViewController>};

// This route carries no data; the screen asks for its own first page in viewDidLoad.
const Route<MyCommentRoute>::Registration myCommentRoute{
    [](const MyCommentRoute&) -> Route<MyCommentRoute>::Screen { return std::make_shared<MyCommentViewController>(); },
    isScreen<MyCommentViewController>};

// Only the merchant and product fields are copied. mDelegate stays empty, so after a send from
// this route only listeners to the sent notification hear of it.
const Route<PreCommentRoute>::Registration preCommentRoute{
    [](const PreCommentRoute& d) -> Route<PreCommentRoute>::Screen {
        auto s = std::make_shared<PreCommentViewController>();
        s->partnerId = d.partnerId;
        s->partnerName = d.partnerName;
        s->productId = d.productId;
        s->productName = d.productName;
        return s;
    },
    isScreen<PreCommentViewController>};

const Route<ImgShowRoute>::Registration imgShowRoute{
    [](const ImgShowRoute& d) -> Route<ImgShowRoute>::Screen { return std::visit([&](const auto& pictures) { return std::make_shared<ImgShowViewController>(pictures, d.index); }, d.pictures); },
    isScreen<ImgShowViewController>};

}  // namespace

}  // namespace quorvi
