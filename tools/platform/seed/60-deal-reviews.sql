-- The deals' first reviews are product reviews like any other: the review lists and the deal
-- detail's counts read them from the one review table.
INSERT INTO review (commentid, customerid, nickname, partnerid, partnername, productid, productname, commenttype,
                    overallscore, avgprice, content, addtime)
SELECT c.commentid, 0, c.nickname, p.partnerid, m.partnername, c.productid, p.productname, 1, c.overallscore,
       c.avgprice, c.commenttext, c.addtime
FROM deal_comment c JOIN product p ON p.productid = c.productid JOIN partner m ON m.partnerid = p.partnerid;
DROP TABLE deal_comment;
