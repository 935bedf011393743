-- The More tab: the platform's applications ("GetApp") and the letter service's messages. A row
-- of `letter` is one message in one customer's list of one kind: msgtype '0' letters from the
-- platform and the customer's replies, '1' feedback, '8' tip-offs. messagetype 2 marks what the
-- customer wrote; touserid and tonickname keep the recipient of a sent message.

CREATE TABLE platform_app (
    appid INTEGER PRIMARY KEY,
    devicetype TEXT NOT NULL,
    appname TEXT NOT NULL,
    appurl TEXT NOT NULL,
    iconurl TEXT NOT NULL
);

CREATE TABLE letter (
    msgid INTEGER PRIMARY KEY,
    customerid INTEGER NOT NULL REFERENCES customer (customerid),
    msgtype TEXT NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    nickname TEXT NOT NULL,
    iconurl TEXT NOT NULL,
    messagetype INTEGER NOT NULL,
    isread INTEGER NOT NULL,
    status INTEGER NOT NULL,
    touserid TEXT NOT NULL DEFAULT '',
    tonickname TEXT NOT NULL DEFAULT '',
    addtime TEXT NOT NULL
);
CREATE INDEX letter_by_customer ON letter (customerid, msgtype, msgid);

INSERT INTO platform_app (appid, devicetype, appname, appurl, iconurl) VALUES
    (1, 'iphone', 'Quorvi电影', 'http://www.quorvi.example/app/movie', 'http://www.quorvi.example/app/movie.png'),
    (2, 'iphone', 'Quorvi美发', 'http://www.quorvi.example/app/salon', 'http://www.quorvi.example/app/salon.png');

INSERT INTO letter (msgid, customerid, msgtype, title, content, nickname, iconurl, messagetype, isread, status,
                    addtime) VALUES
    (1, 10001, '0', '欢迎', '欢迎使用Quorvi，优惠券下载后到店出示即可使用。', 'Quorvi小秘书', '', 1, 0, 0,
     '2026-12-01 10:00:00'),
    (2, 10001, '0', '活动', '本周末火锅店全场八折，快来看看吧。', 'Quorvi小秘书', '', 1, 0, 0,
     '2026-12-10 09:30:00'),
    (3, 10001, '8', '老王火锅', '老王火锅&花园路88号&菜品分量不足', '审核人员', '', 2, 1, 0,
     '2026-12-05 20:15:00');

-- A second customer with a letter and a tip-off of their own: every list shows its customer's
-- messages only. Password quorvi123, as the sample account's.
INSERT INTO customer (customerid, msisdn, password_md5, loginname, nickname, sex, customerlevel, honorscore,
                      letternum, provincecode, citycode, mobileprovincecode, mobilecitycode, integral, wealth,
                      carriermobile) VALUES
    (10084, '13838370084', '3562ecd27955b420609d2e70bc2957d5', '13838370084', '洛阳老张', 1, 1, 12, 1,
     '122', '122003', '122', '122003', 0, 0, 1);

INSERT INTO letter (customerid, msgtype, title, content, nickname, iconurl, messagetype, isread, status,
                    addtime) VALUES
    (10084, '0', '欢迎', '欢迎使用Quorvi，洛阳的优惠也在这里。', 'Quorvi小秘书', '', 1, 0, 0,
     '2026-12-02 10:00:00'),
    (10084, '8', '牡丹饭店', '牡丹饭店&中州路12号&停车收费未告知', '审核人员', '', 2, 1, 0,
     '2026-12-06 11:00:00');
