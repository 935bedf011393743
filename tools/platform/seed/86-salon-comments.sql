-- Comments on a hair service at a salon ("GetCommentList" with comment type 3): who wrote it, the
-- writer's picture, the text and when. The director's haircut at 名剪造型 (2025 at 1019) has more
-- than a page of them; the wash and cut at 1020 has one; the rest have none.

CREATE TABLE salon_service_comment (
    commentid INTEGER PRIMARY KEY,
    productid INTEGER NOT NULL REFERENCES salon_service (productid),
    partnerid INTEGER NOT NULL REFERENCES partner (partnerid),
    customerid INTEGER NOT NULL,
    nickname TEXT NOT NULL,
    content TEXT NOT NULL,
    picture TEXT NOT NULL,  -- picture path of the writer, '' for none
    addtime TEXT NOT NULL
);

INSERT INTO salon_service_comment (commentid, productid, partnerid, customerid, nickname, content, picture, addtime)
VALUES
    (1, 2025, 1019, 10002, '小美', '总监剪得很用心，洗头按摩也舒服，整个过程一个小时左右，出门被同事夸精神。',
     'avatar/10002.png', '2026-12-01 18:20:00'),
    (2, 2025, 1019, 10003, '阿强', '不错', 'avatar/10003.png', '2026-11-28 12:05:00'),
    (3, 2027, 1020, 10002, '小美', '资深发型师很耐心，推荐。', 'avatar/10002.png', '2026-11-30 16:45:00');

-- Twenty older comments on the director's haircut, one a day, so that its list has a second page.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO salon_service_comment (commentid, productid, partnerid, customerid, nickname, content, picture, addtime)
SELECT 100 + i, 2025, 1019, 10100 + i, '顾客' || i, '第' || i || '次来，发型满意。', '',
       printf('2026-10-%02d 10:00:00', i)
FROM n;
