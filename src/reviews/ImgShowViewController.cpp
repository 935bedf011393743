#include "reviews/ImgShowViewController.h"

#include "platform/ui/Image.h"

namespace quorvi {

ImgShowViewController::ImgShowViewController(std::vector<std::shared_ptr<platform::Image>> sourceData,
                                             int index)
    : data(std::move(sourceData)), index(index) {}

}  // namespace quorvi
