/*
 * Builds the default More-tab table on the first read and caches it in _moreInfo. Later reads
 * share that one table until setMoreInfo swaps it. If setMoreInfo clears it, the next read builds
 * a fresh default.
 */
#include "model/PreferenceModel.h"

namespace quorvi {

const char* const PreferenceModel::kCustomerServicePhone = "400-000-0000";

std::shared_ptr<PreferenceModel::Table> PreferenceModel::moreInfo() {
    if (!_moreInfo) {
        // The table has four sections, the last of them empty. The customer-service title ends
        // with kCustomerServicePhone after two spaces.
        _moreInfo = std::make_shared<Table>(Table{
            {{"account_ic_shaoyishao.png", "扫一扫"}, {"account_ic_yaoyiyao.png", "摇一摇"}},
            {{"account_ic_share_pengyou.png", "分享到朋友圈"},
             {"account_ic_share_weixin.png", "分享到微信好友"},
             {"account_ic_share_tencent.png", "分享到腾讯微博"},
             {"account_ic_share_sina.png", "分享到新浪微博"}},
            {{"new_version_update.png", "检测新版本"},
             {"suggest_reply_write.png", "意见反馈"},
             {"setting_icon.png", "设置"},
             {"about_back_msg.png", "关于我们"},
             {"account_ic_kefu.png", std::string("客服  ") + kCustomerServicePhone}},
            {},
        });
    }
    return _moreInfo;
}

void PreferenceModel::setMoreInfo(std::shared_ptr<Table> moreInfo) {
    _moreInfo = std::move(moreInfo);
}

}  // namespace quorvi
