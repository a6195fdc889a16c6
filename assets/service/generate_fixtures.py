#!/usr/bin/env python3
# Writes the fixture JSON files and the small fixture images of the embedded order service.
# Run by hand after changing the data; the outputs are kept in the repository.
import json, zlib, struct, math, os
root=os.path.dirname(os.path.abspath(__file__))
img=os.path.join(root,'images')

def png(path,w,h,fn):
    raw=bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(fn(x,y))
    def chunk(t,d): return struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d)&0xffffffff)
    data=b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',w,h,8,6,0,0,0))+chunk(b'IDAT',zlib.compress(bytes(raw),9))+chunk(b'IEND',b'')
    open(os.path.join(img,path),'wb').write(data)

def stripes(c1,c2,period,angle=0):
    def f(x,y):
        t=(x+y*angle)//period
        c=c1 if t%2==0 else c2
        return (c[0],c[1],c[2],255)
    return f
def dots(bg,fg,period,r):
    def f(x,y):
        dx=(x%period)-period/2; dy=(y%period)-period/2
        c=fg if dx*dx+dy*dy<r*r else bg
        return (c[0],c[1],c[2],255)
    return f
def star(color,size=200):
    # A five-pointed star, point up, filling the square; edges smoothed by 4 x 4 samples a pixel.
    k=size/200.0
    pts=[]
    for i in range(10):
        r=(92 if i%2==0 else 40)*k; a=-math.pi/2+i*math.pi/5
        pts.append((size/2+r*math.cos(a),size/2+r*math.sin(a)))
    def inside(px,py):
        c=False
        for i in range(10):
            (x1,y1),(x2,y2)=pts[i],pts[(i+1)%10]
            if (y1>py)!=(y2>py) and px<x1+(py-y1)*(x2-x1)/(y2-y1): c=not c
        return c
    def f(x,y):
        n=sum(inside(x+(i+0.5)/4,y+(j+0.5)/4) for i in range(4) for j in range(4))
        return (color[0],color[1],color[2],round(255*n/16)) if n else (0,0,0,0)
    return f
def heart(color):
    def f(x,y):
        X=(x-100)/70.0; Y=-(y-105)/70.0
        v=(X*X+Y*Y-1)**3-X*X*Y**3
        return (color[0],color[1],color[2],255) if v<=0 else (0,0,0,0)
    return f
def gradient(c1,c2,w):
    def f(x,y):
        t=x/(w-1)
        return tuple(int(c1[i]*(1-t)+c2[i]*t) for i in range(3))+(255,)
    return f
def frame_preview(bg,fg):
    def f(x,y):
        # two lens rings on a plain ground
        for cx in (250,550):
            d=math.hypot(x-cx,(y-167)*1.3)
            if 100<d<118: return (fg[0],fg[1],fg[2],255)
        if 350<x<450 and 150<y<160: return (fg[0],fg[1],fg[2],255)
        return (bg[0],bg[1],bg[2],255)
    return f
def copyright_mark(color):
    def f(x,y):
        d=math.hypot(x-50,y-50)
        if 30<d<40 or (d<22 and not (x>50 and abs(y-50)<8)) and d>12: return (color[0],color[1],color[2],255)
        if 100<x<580 and 40<y<60 and (x//20)%2==0: return (color[0],color[1],color[2],255)
        return (0,0,0,0)
    return f

P=[('pattern_flower',(236,120,160),(255,230,240),'dots'),('pattern_leaf',(80,160,90),(220,245,220),'stripes'),
   ('pattern_berry',(150,40,90),(250,220,235),'dots'),('pattern_geo',(40,60,140),(230,230,250),'stripes'),
   ('pattern_check',(30,30,30),(240,240,240),'stripes'),('pattern_snow',(60,120,200),(240,250,255),'dots')]
for name,c1,c2,kind in P:
    f=dots(c2,c1,52,16) if kind=='dots' else stripes(c1,c2,26,1)
    png(name+'_right.png',1573,312,f)
    png(name+'_left.png',1573,312,dots(c1,c2,52,16) if kind=='dots' else stripes(c2,c1,26,1))
    png(name+'_thumb.png',120,120,f)
S=[('stamp_star_gold',(230,180,40),star),('stamp_star_blue',(60,110,220),star),('stamp_star_red',(220,50,60),star),
   ('stamp_heart_pink',(240,110,160),heart),('stamp_heart_red',(200,30,50),heart)]
for name,c,fn in S:
    png(name+'.png',200,200,fn(c))
    png(name+'_thumb.png',100,100,fn(c,100) if fn is star else lambda x,y,fn=fn,c=c: fn(c)(x*2,y*2))
png('copyright_flower.png',600,100,copyright_mark((120,40,80)))
png('copyright_geo.png',600,100,copyright_mark((30,40,110)))
def lens_copyright_mark(color):
    # The mark of a lens set, laid from the lens print's top-left: a short line low in the left
    # lens (the ellipse about (307.5, 252), 300 x 240), clear of the rim.
    def f(x,y):
        d=math.hypot(x-190,y-420)
        if 15<d<20 or (d<11 and not (x>190 and abs(y-420)<4)) and d>6: return (color[0],color[1],color[2],255)
        if 215<x<425 and 416<y<425 and ((x-215)//14)%2==0: return (color[0],color[1],color[2],255)
        return (0,0,0,0)
    return f
png('copyright_star.png',615,504,lens_copyright_mark((160,120,20)))
png('set_original_thumb.png',120,120,gradient((250,200,120),(120,180,250),120))
png('set_flower_thumb.png',120,120,dots((255,230,240),(236,120,160),30,9))
png('set_geo_thumb.png',120,120,stripes((40,60,140),(230,230,250),15,1))
png('set_winter_thumb.png',120,120,dots((240,250,255),(60,120,200),30,9))
def on_white(fn):
    def f(x,y):
        c=fn(x,y); a=c[3]/255.0
        return tuple(round(c[i]*a+255*(1-a)) for i in range(3))+(255,)
    return f
png('set_star_thumb.png',120,120,on_white(star((230,180,40),120)))
png('set_heart_thumb.png',120,120,lambda x,y: heart((240,110,160))(int(x*200/120),int(y*200/120)) if heart((240,110,160))(int(x*200/120),int(y*200/120))[3] else (255,255,255,255))
G=[((245,240,230),(90,50,30)),((230,240,250),(20,40,90)),((250,235,240),(150,30,60)),((235,245,235),(20,20,20))]
for i,(bg,fg) in enumerate(G,1):
    png('gallery_%d_a.png'%i,800,334,frame_preview(bg,fg))
    png('gallery_%d_b.png'%i,800,334,frame_preview(fg,bg))
    png('gallery_%d_print.png'%i,1573,312,stripes(fg,bg,40,0))
for i,c in enumerate([(200,120,80),(80,140,200),(120,180,100),(180,100,180)],1):
    png('user_%d.png'%i,96,96,lambda x,y,c=c: (c[0],c[1],c[2],255) if math.hypot(x-48,y-48)<46 else (0,0,0,0))

# products
models=[('KVA-21B-731',['58','84','94'],12000),('KVA-21B-732',['58','84','94'],12000),
        ('PVA-21B-847',['76','84','82'],14000),('PVA-21B-848',['76','84','82'],14000),
        ('KVA-22B-418',['34','58','78','84','94'],13000),('KVA-22B-419',['34','58','78','84','94'],13000),
        ('PVA-22B-253',['03','58','78','84','94'],15000),('PVA-22B-254',['03','58','78','84','94'],15000)]
names={'76':'ワイン','82':'ライトブラウン','84':'ブラウン','94':'ブラック','58':'ネイビー','100':'クリア','24':'べっ甲2','252':'ブルー','02':'ピンク','282':'イエロー','43':'モスグリーン','14':'ラセット','284':'ブラウン','92':'べっ甲1'}
products=[]
def prod(sku,kata,iro,price,sun,stock=20,sta='2015-01-01T00:00:00Z',end='2099-12-31T23:59:59Z'):
    n=names.get(iro,'カラー'+iro)
    products.append({'sku':sku,'kataCd':kata,'iroCd1':iro,'productName':('サングラス ' if sun else 'メガネ ')+kata+' '+n,
                     'sunglass':sun,'price':price,'stock':stock,'shinPublicStaDate':sta,'shinPublicEndDate':end})
for kata,colors,price in models:
    for c in colors:
        prod(kata+'-'+c,kata,c,price,False,stock=0 if (kata,c)==('PVA-22B-254','03') else 20)
for c in ['100','94','284','252','02','282','43','14','92','24']:
    prod('TVA-22B-390-'+c,'TVA-22B-390',c,9800,True)
prod('TVA-22B-390-86','TVA-22B-390','86',9800,True,stock=3,end='2016-12-31T23:59:59Z')
def dump(name,obj):
    with open(os.path.join(root,name),'w',encoding='utf-8') as f:
        json.dump(obj,f,ensure_ascii=False,indent=1); f.write('\n')
dump('products.json',{'products':products})
dump('prices.json',{'taxRate':0.08,'postage':540,'freePostageFrom':20000,'giftPrice':324,
                    'commissions':{'01':0,'02':0,'03':216,'04':324}})
A='asset:images/'
def group(gid,name,by,thumb,copy,price,sta,end,pids,sids,pr,sr,order,royalty=0):
    return {'psGroupId':gid,'name':name,'contentBy':by,'thumbnailUrl':A+thumb,'copyrightUrl':(A+copy) if copy else '',
            'price':price,'publicStaDate':sta,'publicEndDate':end,'patterns':len(pids),'patternIds':pids,'stampIds':sids,
            'patternRestrictions':pr,'stampRestrictions':sr,'royaltyFlag':royalty,'displayOrder':order}
builtin=group('00000000','オリジナルテクスチャ','VESK','set_original_thumb.png','',0,'2000-01-01T00:00:00Z','2999-12-31T23:59:59Z',[],[],[],[],0)
coll={
 'psGroups':[builtin,
   group('10000001','フラワーコラボ','アトリエ花','set_flower_thumb.png','copyright_flower.png',1080,'2020-01-01T00:00:00Z','2099-12-31T23:59:59Z',['P0001','P0002','P0003'],[],['02'],[],1,1),
   group('10000002','ジオメトリック','スタジオ幾何','set_geo_thumb.png','copyright_geo.png',540.9,'2020-04-01T00:00:00+09:00','2099-12-31T23:59:59+09:00',['P0004','P0005'],[],['04'],[],2,1),
   group('10000003','ウィンターコラボ','アトリエ雪','set_winter_thumb.png','copyright_flower.png',1080,'2019-11-01T00:00:00Z','2020-02-29T23:59:59Z',['P0006'],[],[],[],3,1)],
 'sunglassesPsGroups':[builtin,
   group('20000001','スタースタンプ','スタジオ星','set_star_thumb.png','copyright_star.png',540,'2020-01-01T00:00:00Z','2099-12-31T23:59:59Z',['SP0001','SP0002'],['S0001','S0002','S0003'],[],['05'],1,1),
   group('20000002','ハートスタンプ','スタジオ星','set_heart_thumb.png','copyright_star.png',540,'2020-01-01T00:00:00Z','2099-12-31T23:59:59Z',[],['S0004','S0005'],[],[6,'04'],2,1)],
 'patterns':[{'patternId':pid,'validationId':vid,'thumbnailUrl':A+n+'_thumb.png','rightImageUrl':A+n+'_right.png',
              'leftImageUrl':A+n+'_left.png','copyrightUrl':'','updatedAt':up}
             for pid,vid,n,up in [('P0001','1','pattern_flower','2021-03-01T00:00:00Z'),('P0002','2','pattern_leaf','2021-03-01T00:00:00Z'),
                                  ('P0003','3','pattern_berry','2021-04-10T00:00:00Z'),('P0004','1','pattern_geo','2021-05-01T00:00:00Z'),
                                  ('P0005','4','pattern_check','2021-05-02T00:00:00Z'),('P0006','1','pattern_snow','2019-11-01T00:00:00Z')]],
 'stamps':[],
 'sunglassesPatterns':[{'patternId':pid,'validationId':vid,'thumbnailUrl':A+n+'_thumb.png','rightImageUrl':A+n+'_right.png',
              'leftImageUrl':A+n+'_left.png','copyrightUrl':'','updatedAt':up}
             for pid,vid,n,up in [('SP0001','11','pattern_flower','2021-06-01T00:00:00Z'),('SP0002','12','pattern_flower','2021-07-01T00:00:00Z')]],
 'sunglassesStamps':[{'stampId':sid,'validationId':vid,'thumbnailUrl':A+n+'_thumb.png','imageUrl':A+n+'.png','copyrightUrl':'','updatedAt':up}
             for sid,vid,n,up in [('S0001','11','stamp_star_gold','2021-06-01T00:00:00Z'),('S0002','11','stamp_star_blue','2021-06-01T00:00:00Z'),
                                  ('S0003','12','stamp_star_red','2021-06-02T00:00:00Z'),('S0004','13','stamp_heart_pink','2021-07-01T00:00:00Z'),
                                  ('S0005','11','stamp_heart_red','2021-07-01T00:00:00Z')]],
 'validations':[{'validationId':'1','userControlType':'00','validationRule':{'minDeg':-30,'maxDeg':30,'minScale':0.5,'maxScale':2}},
                {'validationId':'2','userControlType':'01','validationRule':{'minDeg':0,'maxDeg':0,'minScale':1,'maxScale':1.5}},
                {'validationId':'3','userControlType':'02','validationRule':{'minDeg':0,'maxDeg':0,'minScale':1,'maxScale':1}},
                {'validationId':'4','userControlType':'03','validationRule':{'minDeg':0,'maxDeg':0,'minScale':0.8,'maxScale':1.2}}],
 'sunglassesValidations':[{'validationId':'11','userControlType':'00','validationRule':{'minDeg':0,'maxDeg':360,'minScale':0.5,'maxScale':2}},
                {'validationId':'12','userControlType':'03','validationRule':{'minDeg':0,'maxDeg':0,'minScale':0.5,'maxScale':1.5}},
                {'validationId':'13','userControlType':'00'}]}
dump('collaboration.json',coll)
dump('lens_options.json',{'defaultId':'1','lensList':[
 {'id':'2','name':'ブルーライトカットレンズ','lensFlag':{'0':{'name':'度なし','price':2160},'1':{'name':'度付き','price':5400}},'displayOrder':2},
 {'id':'1','name':'クリアレンズ','lensFlag':{'0':{'name':'度なし','price':0},'1':{'name':'度付き','price':3240}},'displayOrder':1},
 {'id':'3','name':'調光レンズ','lensFlag':{'0':{'name':'度なし','price':5400},'1':{'name':'度付き','price':8640}},'displayOrder':3}]})
dump('validation_rules.json',{'validationRules':[{'rule':{
 'sph':{'min':-10.0,'max':10.0,'step':0.25},'cyl':{'min':-4.0,'max':0.0,'step':0.25},
 'axis':{'min':0,'max':180,'step':1},'pd':{'min':25.0,'max':40.0,'step':0.5},
 'focus':[{'value':'1','name':'遠く用'},{'value':'2','name':'近く用'},{'value':'3','name':'中間用'}]}}]})
dump('addresses.json',{'addresses':[
 {'zipCode1':z1,'zipCode2':z2,'province':p,'locality':l} for z1,z2,p,l in [
 ('100','0001','東京都','千代田区千代田'),('150','0002','東京都','渋谷区渋谷'),('530','0001','大阪府','大阪市北区梅田'),
 ('060','0001','北海道','札幌市中央区北一条西'),('810','0001','福岡県','福岡市中央区天神'),('460','0008','愛知県','名古屋市中区栄'),
 ('980','0021','宮城県','仙台市青葉区中央'),('730','0011','広島県','広島市中区基町'),('900','0015','沖縄県','那覇市久茂地'),
 ('600','8216','京都府','京都市下京区東塩小路町')]]})
gal=[]
users=['めがね太郎','sunny','hana','kumo','toto','ミナミ']
skus=['KVA-21B-731-84','PVA-21B-847-76','KVA-22B-418-34','TVA-22B-390-252','PVA-22B-253-03','TVA-22B-390-24','KVA-21B-732-94','PVA-22B-254-03']
# A design's previews are front views of the frame its SKU names (frame_<sku>.png, written by
# tools/models with the title pictures); a sunglass design's lens print is left blank, so its
# lenses look as the previews show them.
png('lens_blank.png',1558,504,lambda x,y:(255,255,255,255))
for i in range(12):
    g=i%4+1; sku=skus[i%len(skus)]; sun=sku.startswith('TVA')
    imgs={'galleryImage1Url':A+'frame_%s.png'%sku,'galleryImage2Url':A+'frame_%s.png'%sku}
    nums=[3,7] if sun else [3,4,5,6,7]
    for n in nums: imgs['galleryImage%dUrl'%n]=A+('lens_blank.png' if sun else 'gallery_%d_print.png'%g)
    gal.append({'sku':sku,'sunGlassFlag':1 if sun else 0,'userName':users[i%len(users)],'userImageUrl':A+'user_%d.png'%(i%4+1),
                'likes':(i*7)%23,'createdAt':'2021-%02d-%02dT12:00:00Z'%(i%12+1,(i*3)%27+1),'images':imgs})
dump('galleries.json',{'galleries':gal})
